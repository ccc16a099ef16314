#include "ui/UiCanvas.h"

#include "engine/Screen.h"

namespace ovandrel {

UiCanvas::UiCanvas(Painter* painter, Pictures* pictures, const Affine& toScreen)
    : painter_(painter), pictures_(pictures), toScreen_(toScreen) {
    clips_.push_back(toScreen.inverse()(Rect{Vec2(0), Screen::size()}));
}

void UiCanvas::picture(const Picture& picture, const std::array<Vec2, 4>& corners, Color tint, Vec2 uvMin, Vec2 uvMax) {
    if (tint.a <= 0 || clip().empty()) return;
    ++drawn_;
    if (painter_) {
        painter_->draw(picture, {screen(corners[0]), screen(corners[1]), screen(corners[2]), screen(corners[3])}, tint,
                       uvMin, uvMax);
    }
}

void UiCanvas::fill(const std::array<Vec2, 4>& corners, Color color) {
    picture(Picture{}, corners, color);
}

void UiCanvas::nineSlice(const Picture& picture, const Rect& where, const std::array<float, 4>& borders, Color tint) {
    if (tint.a <= 0 || clip().empty()) return;
    ++drawn_;
    if (painter_) painter_->drawNineSlice(picture, toScreen_(where), borders, tint, magnitude(toScreen_.xAxis));
}

void UiCanvas::filled(const Picture& picture, const Rect& where, FillMethod method, float amount, bool reversed,
                      Color tint) {
    if (tint.a <= 0 || amount <= 0 || clip().empty()) return;
    ++drawn_;
    if (painter_) painter_->drawFilled(picture, toScreen_(where), method, amount, reversed, tint);
}

void UiCanvas::pushClip(const Rect& region) {
    clips_.push_back(clips_.back().intersection(region));
    if (painter_) painter_->pushClip(toScreen_(clips_.back()));
}

void UiCanvas::popClip() {
    if (clips_.size() <= 1) return;
    clips_.pop_back();
    if (painter_) painter_->popClip();
}

}  // namespace ovandrel
