#include "ui/TextInput.h"

#include <cmath>

#include "engine/Display.h"
#include "engine/Time.h"
#include "ui/Label.h"
#include "ui/UiCanvas.h"
#include "ui/UiRoot.h"
#include "ui/input/TouchRouter.h"
#include "ui/text/Utf8.h"

namespace ovandrel {
namespace {

constexpr float kBlinkPeriod = 1.0f;  // seconds for the caret to show and hide once
constexpr float kCaretWidth = 3;      // units
constexpr float kUnderline = 2;       // units: the line under unfinished input
constexpr float kPlaceholderShade = 0.5f;

std::string masked(std::size_t characters) {
    std::string result;
    for (std::size_t i = 0; i < characters; ++i) result += TextInput::kMaskCharacter;
    return result;
}

}  // namespace

void TextInput::setLabel(Label& label) {
    label_ = label;
    labelColor_ = label.color();
    label.setMarkup(false);
    show();
}

void TextInput::setLimit(std::size_t characters) {
    limit_ = characters;
    TextEditing next(limit_, multiline_);
    next.setText(editing_.text());
    editing_ = next;
    show();
}

void TextInput::setMultiline(bool multiline) {
    multiline_ = multiline;
    setLimit(limit_);
}

void TextInput::setMasked(bool masked) {
    masked_ = masked;
    show();
}

void TextInput::setPlaceholder(std::string text) {
    placeholder_ = std::move(text);
    show();
}

void TextInput::setText(std::string_view text) {
    editing_.setText(text);
    show();
}

void TextInput::setFocused(bool focused) {
    TouchRouter::shared().focus(focused ? this : nullptr);
    if (!focused && TouchRouter::shared().focused() == this) TouchRouter::shared().focus(nullptr);
}

void TextInput::focusChanged(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    blink_ = 0;
    if (focused) {
        const UiRoot* root = UiRoot::of(gameObject());
        const Rect box = UiRoot::toInterface(gameObject())(localRect());
        if (Display* display = Display::current(); display && root)
            display->startTextInput(root->interfaceToScreen()(box));
    } else {
        editing_.compose("");
        if (Display* display = Display::current()) display->stopTextInput();
    }
    show();
}

void TextInput::type(std::string_view text) {
    edited(editing_.insert(text));
}

void TextInput::compose(std::string_view text) {
    editing_.compose(text);
    edited(false);
}

bool TextInput::key(Key key) {
    switch (key) {
        case Key::backspace: edited(editing_.backspace()); return true;
        case Key::del: edited(editing_.deleteForward()); return true;
        case Key::left: editing_.moveCaret(-1); break;
        case Key::right: editing_.moveCaret(1); break;
        case Key::home: editing_.caretHome(); break;
        case Key::end: editing_.caretEnd(); break;
        case Key::enter:
            if (multiline_) {
                edited(editing_.insert("\n"));
                return true;
            }
            submitted.emit(editing_.text());
            setFocused(false);
            return true;
    }
    edited(false);
    return true;
}

void TextInput::edited(bool changedText) {
    blink_ = 0;
    show();
    if (changedText) changed.emit(editing_.text());
}

void TextInput::show() {
    Label* label = label_.get();
    if (!label) return;
    if (editing_.text().empty() && editing_.composition().empty() && !focused_ && !placeholder_.empty()) {
        label->setColor(labelColor_ * Color{kPlaceholderShade, kPlaceholderShade, kPlaceholderShade, 1});
        label->setText(placeholder_);
        return;
    }
    label->setColor(labelColor_);
    if (masked_) {
        label->setText(masked(editing_.length()) + editing_.composition());
    } else {
        label->setText(editing_.shown());
    }
}

void TextInput::onPress(bool pressed) {
    if (!pressed && isActiveAndEnabled()) setFocused(true);
}

void TextInput::onDisable() {
    if (focused_) setFocused(false);
}

void TextInput::update() {
    blink_ = std::fmod(blink_ + time().unscaledDelta(), kBlinkPeriod);
}

void TextInput::draw(UiCanvas& canvas, const Affine& /*toInterface*/) {
    Label* label = label_.get();
    if (!focused_ || !label) return;
    const Color color = labelColor_.withAlpha(finalAlpha());
    const Affine labelToInterface = UiRoot::toInterface(label->gameObject());
    const std::size_t caret = editing_.caret();
    const std::size_t compositionLength = utf8text::characterCount(utf8text::decode(editing_.composition()));
    if (compositionLength > 0) {
        const Rect from = label->caretBox(caret - compositionLength);
        const Rect to = label->caretBox(caret);
        canvas.fill(corners(labelToInterface, {{from.min.x, from.min.y}, {to.max.x, from.min.y + kUnderline}}), color);
    }
    if (blink_ > kBlinkPeriod / 2) return;
    const Rect box = label->caretBox(caret);
    const Rect caretBar{{box.min.x - kCaretWidth / 2, box.min.y}, {box.min.x + kCaretWidth / 2, box.max.y}};
    canvas.fill(corners(labelToInterface, caretBar), color);
}

}  // namespace ovandrel
