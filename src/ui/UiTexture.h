#pragma once

#include <memory>

#include "engine/Picture.h"
#include "ui/Widget.h"

namespace ovandrel {

/// A picture that is not part of the art, such as a downloaded portrait, which the widget shares in.
class UiTexture : public Widget {
public:
    void setPicture(std::shared_ptr<const Picture> picture) { texture_ = std::move(picture); }
    const Picture* picture() const { return texture_.get(); }

    void draw(UiCanvas& canvas, const Affine& toInterface) override;

private:
    std::shared_ptr<const Picture> texture_;
};

}  // namespace ovandrel
