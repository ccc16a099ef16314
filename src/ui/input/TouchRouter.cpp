#include "ui/input/TouchRouter.h"

#include <SDL.h>

#include "ui/ScrollView.h"
#include "ui/TextInput.h"
#include "ui/Tooltip.h"
#include "ui/UiRoot.h"
#include "ui/UiScreen.h"

namespace ovandrel {
namespace {

constexpr float kPointsPerWheelNotch = 1;

}  // namespace

TouchRouter& TouchRouter::shared() {
    static TouchRouter router;
    return router;
}

bool TouchRouter::handle(const SDL_Event& event) {
    const auto at = [](int x, int y) { return UiScreen::pointsToUnits(Vec2(x, y)); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            press(at(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (down_) {
                moveTo(at(event.motion.x, event.motion.y));
            } else {
                hover(at(event.motion.x, event.motion.y));
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            moveTo(at(event.button.x, event.button.y));
            release();
            return true;
        case SDL_MOUSEWHEEL: wheel(event.wheel.preciseY * kPointsPerWheelNotch); return true;
        case SDL_TEXTINPUT:
            if (!focused_) return false;
            focused_->type(event.text.text);
            return true;
        case SDL_TEXTEDITING:
            if (!focused_) return false;
            focused_->compose(event.edit.text);
            return true;
        case SDL_KEYDOWN: return handleKey(event);
        default: return false;
    }
}

bool TouchRouter::handleKey(const SDL_Event& event) {
    if (!focused_) return false;
    const bool command = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    if (command && event.key.keysym.sym == SDLK_v) {
        if (char* clipboard = SDL_GetClipboardText()) {
            focused_->type(clipboard);
            SDL_free(clipboard);
        }
        return true;
    }
    return focused_->key(event.key.keysym.sym);
}

void TouchRouter::press(Vec2 point) {
    if (down_) release();
    point_ = point;
    down_ = true;
    Tooltip::hide();
    GameObject* hit = UiRoot::hitTest(point);
    if (focused_ && (!hit || hit != &focused_->gameObject())) focus(nullptr);
    scrolling_ = hit ? hit->getComponentInParent<ScrollView>() : nullptr;
    pressed_ = hit ? hit : fallThrough_.get();
    if (scrolling_) scrolling_->press();
    if (GameObject* target = pressed_.get()) target->send(&Component::onPress, true);
}

void TouchRouter::moveTo(Vec2 point) {
    const Vec2 step = point - point_;
    point_ = point;
    if (!down_ || step == Vec2(0)) return;
    if (scrolling_) scrolling_->drag(step);
    if (GameObject* target = pressed_.get()) target->send(&Component::onDrag, step * UiScreen::pixelsPerUnit());
}

void TouchRouter::release() {
    if (!down_) return;
    down_ = false;
    if (scrolling_) scrolling_->release();
    scrolling_ = nullptr;
    GameObject* target = pressed_.get();
    pressed_ = nullptr;
    if (target) target->send(&Component::onPress, false);
}

void TouchRouter::hover(Vec2 point) {
    point_ = point;
}

void TouchRouter::wheel(float notches) {
    GameObject* hit = UiRoot::hitTest(point_);
    if (auto* list = hit ? hit->getComponentInParent<ScrollView>() : nullptr) list->wheel(notches);
}

Vec2 TouchRouter::touchPosition() const {
    return UiScreen::unitsToScreen(point_);
}

void TouchRouter::focus(TextInput* input) {
    TextInput* previous = focused_.get();
    if (previous == input) return;
    focused_ = input;
    if (previous) previous->focusChanged(false);
    if (input) input->focusChanged(true);
}

void TouchRouter::reset() {
    down_ = false;
    pressed_ = nullptr;
    scrolling_ = nullptr;
}

}  // namespace ovandrel
