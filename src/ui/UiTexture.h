#pragma once

#include <memory>

#include "engine/Pictures.h"
#include "ui/Widget.h"

namespace ovandrel {

/// A picture that is not part of the art, such as a downloaded portrait, which the widget shares in. It draws
/// nothing once the display that made the picture has closed.
class UiTexture : public Widget {
public:
    void setPicture(std::shared_ptr<const OwnedPicture> picture) { picture_ = std::move(picture); }
    const OwnedPicture* picture() const { return picture_.get(); }

    void draw(UiCanvas& canvas, const Affine& toInterface) override;

private:
    std::shared_ptr<const OwnedPicture> picture_;
};

}  // namespace ovandrel
