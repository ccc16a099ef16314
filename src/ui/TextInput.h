#pragma once

#include <string>

#include "base/Handle.h"
#include "base/Signal.h"
#include "engine/Input.h"
#include "ui/Widget.h"
#include "ui/input/TextEditing.h"

namespace ovandrel {

class Label;

/// A box the player types into. A tap gives it the keyboard; it shows the input method's unfinished text where it
/// will go, takes pastes, deletes whole characters and stops at its limit of characters. It writes to a label and
/// draws the caret itself. A masked box shows a dot for every character, for passwords.
class TextInput : public Widget {
public:
    static constexpr char kMaskCharacter[] = "\xE2\x80\xA2";  // a bullet

    void setLabel(Label& label);
    void setLimit(std::size_t characters);
    void setMultiline(bool multiline);
    void setMasked(bool masked);
    /// Shown, in the label's colour at half strength, while the box is empty and not being typed into.
    void setPlaceholder(std::string text);

    const std::string& text() const { return editing_.text(); }
    void setText(std::string_view text);
    bool focused() const { return focused_; }
    /// Gives the box the keyboard, or takes it away.
    void setFocused(bool focused);

    /// Called with the new text after every change the player makes.
    Signal<const std::string&> changed;
    /// Called when the player presses Enter on a single line; the box then lets go of the keyboard.
    Signal<const std::string&> submitted;

    // From the touch router.
    void type(std::string_view text);
    void compose(std::string_view text);
    /// A key the box acts on; returns whether it used it.
    bool key(Key key);
    void focusChanged(bool focused);

    void onPress(bool pressed) override;
    void draw(UiCanvas& canvas, const Affine& toInterface) override;

protected:
    void onDisable() override;
    void update() override;

private:
    void show();
    void edited(bool changedText);

    Handle<Label> label_;
    TextEditing editing_;
    std::size_t limit_ = 0;
    bool multiline_ = false;
    bool masked_ = false;
    bool focused_ = false;
    std::string placeholder_;
    Color labelColor_ = kWhite;
    float blink_ = 0;
};

}  // namespace ovandrel
