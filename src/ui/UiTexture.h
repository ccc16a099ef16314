#pragma once

#include <memory>

#include "ui/Widget.h"

struct SDL_Texture;

namespace ovandrel {

/// A picture that is not part of the art, such as a downloaded portrait: a texture the widget shares in.
class UiTexture : public Widget {
public:
    void setTexture(std::shared_ptr<SDL_Texture> texture, Rect uv = {Vec2(0), Vec2(1)}) {
        texture_ = std::move(texture);
        uv_ = uv;
    }
    SDL_Texture* texture() const { return texture_.get(); }

    void draw(UiCanvas& canvas, const Affine& toInterface) override;

private:
    std::shared_ptr<SDL_Texture> texture_;
    Rect uv_{Vec2(0), Vec2(1)};
};

}  // namespace ovandrel
