#include "ui/UiTexture.h"

#include "ui/UiCanvas.h"

namespace ovandrel {

void UiTexture::draw(UiCanvas& canvas, const Affine& toInterface) {
    const Color color = finalColor();
    if (!texture_ || color.a <= 0) return;
    Vec2 at[4];
    corners(toInterface, localRect(), at);
    canvas.quad(texture_.get(), at, uv_, color);
}

}  // namespace ovandrel
