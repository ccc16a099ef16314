#include "ui/UiTexture.h"

#include "ui/UiCanvas.h"

namespace ovandrel {

void UiTexture::draw(UiCanvas& canvas, const Affine& toInterface) {
    const Color color = finalColor();
    if (!texture_ || color.a <= 0) return;
    canvas.picture(*texture_, corners(toInterface, localRect()), color);
}

}  // namespace ovandrel
