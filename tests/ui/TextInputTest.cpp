/*
 * Drives a text field with queued input events and taps, then checks its text, its label and the
 * signals it sends. The fixture builds one field, 400 by 80 at y 200, with a limit of eight
 * characters. Input events go through send(), which queues one and runs a frame, while taps go
 * straight to the touch router. A test taps (0, 200) to give the field focus before its typing
 * counts.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "UiFixture.h"
#include "engine/Input.h"
#include "ui/Label.h"
#include "ui/TextInput.h"

namespace ovandrel {
namespace {

class TextInputTest : public UiFixture {
protected:
    TextInputTest() {
        field.transform().setLocalPosition({0, 200, 0});
        field.addComponent<UiSprite>().setSize({400, 80});
        field.addComponent<TouchArea>();
        input.setLabel(shown);
        input.setLimit(8);
        input.changed.connect([this](const std::string& text) { changes.push_back(text); });
        input.submitted.connect([this](const std::string& text) { submitted.push_back(text); });
    }
    // Events as the engine hands them over, at the start of a frame.
    void send(InputEvent event) {
        engine.input().push(std::move(event));
        frame();
    }
    void type(const char* text) { send({.kind = InputEvent::Kind::text, .text = text}); }
    void press(Key key) { send({.kind = InputEvent::Kind::key, .key = key}); }

    GameObject& field = GameObject::create("name", root.transform());
    TextInput& input = field.addComponent<TextInput>();
    Label& shown = GameObject::create("text", field.transform()).addComponent<Label>();
    std::vector<std::string> changes;
    std::vector<std::string> submitted;
};

TEST_F(TextInputTest, ATapGivesItTheKeyboardAndATapElsewhereTakesItAway) {
    // Without focus the letter is dropped, not kept for later: after the tap the text becomes
    // "Dolly", not "xDolly".
    type("x");
    EXPECT_EQ(input.text(), "");
    tap({0, 200});
    EXPECT_TRUE(input.focused());
    type("Dolly");
    EXPECT_EQ(input.text(), "Dolly");
    tap({0, -400});
    EXPECT_FALSE(input.focused());
    type("!");
    EXPECT_EQ(input.text(), "Dolly");
}

TEST_F(TextInputTest, EditingByWholeCharactersUpToTheLimit) {
    tap({0, 200});
    type("ひつじ");
    press(Key::backspace);
    EXPECT_EQ(input.text(), "ひつ");
    // Two characters are in and the limit is eight, so six of these eight fit. The limit counts
    // characters, not the three UTF-8 bytes each one takes.
    type("羊羊羊羊羊羊羊羊");
    EXPECT_EQ(input.text(), "ひつ羊羊羊羊羊羊");
    EXPECT_EQ(changes, (std::vector<std::string>{"ひつじ", "ひつ", "ひつ羊羊羊羊羊羊"}));
    // The field is full, so x alters nothing and no fourth change is signalled.
    type("x");
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(TextInputTest, TheInputMethodsUnfinishedTextShowsWhereItWillGo) {
    tap({0, 200});
    type("ab");
    press(Key::left);
    // The cursor stands between a and b. The unfinished text shows there in the label alone; the
    // text event then replaces it and enters the field.
    send({.kind = InputEvent::Kind::composition, .text = "ひ"});
    EXPECT_EQ(shown.text(), "aひb");
    EXPECT_EQ(input.text(), "ab");
    type("日");
    EXPECT_EQ(shown.text(), "a日b");
    EXPECT_EQ(input.text(), "a日b");
}

TEST_F(TextInputTest, APasteAndEnterOnASingleLine) {
    tap({0, 200});
    // The line break becomes a space, and the nine characters are cut to eight.
    send({.kind = InputEvent::Kind::paste, .text = "Wool\nfarm"});
    EXPECT_EQ(input.text(), "Wool far");
    press(Key::enter);
    EXPECT_EQ(submitted, std::vector<std::string>{"Wool far"});
    EXPECT_FALSE(input.focused());
}

TEST_F(TextInputTest, WhatThePlayerTypesIsShownAsTypedAndPasswordsAsDots) {
    tap({0, 200});
    type("[FF0000]");
    EXPECT_EQ(shown.layout().glyphs.size(), 8u);  // brackets and all, no colour
    input.setText("secret");
    input.setMasked(true);
    EXPECT_EQ(shown.text(), "••••••");
    EXPECT_EQ(input.text(), "secret");
}

TEST_F(TextInputTest, APlaceholderShowsOnlyWhileEmptyAndIdle) {
    input.setPlaceholder("Your name");
    EXPECT_EQ(shown.text(), "Your name");
    tap({0, 200});
    EXPECT_EQ(shown.text(), "");
    type("Al");
    tap({0, -400});
    EXPECT_EQ(shown.text(), "Al");
}

}  // namespace
}  // namespace ovandrel
