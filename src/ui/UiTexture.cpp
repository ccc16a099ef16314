/*
 * Draws a shared picture over the widget's box, skipping it when the picture is missing, empty or
 * fully transparent.
 */
#include "ui/UiTexture.h"

#include "ui/UiCanvas.h"

namespace ovandrel {

void UiTexture::draw(UiCanvas& canvas, const Affine& toInterface) {
    const Color color = finalColor();
    if (!picture_ || !*picture_ || color.a <= 0) return;
    canvas.picture(picture_->get(), corners(toInterface, localRect()), color);
}

}  // namespace ovandrel
