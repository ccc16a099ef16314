#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "UiFixture.h"
#include "ui/Label.h"
#include "ui/TextInput.h"

namespace ovandrel {
namespace {

// Events as SDL hands them over, so the input is driven the way a player drives it.
SDL_Event textEvent(Uint32 type, const char* text) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_TEXTINPUT) {
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    } else {
        std::strncpy(event.edit.text, text, sizeof event.edit.text - 1);
    }
    return event;
}

SDL_Event keyEvent(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
}

class TextInputTest : public UiFixture {
protected:
    TextInputTest() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");  // no window is needed, only the clipboard
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        field.transform().setLocalPosition({0, 200, 0});
        field.addComponent<Sprite>().setSize({400, 80});
        field.addComponent<TouchArea>();
        input.setLabel(shown);
        input.setLimit(8);
        input.changed.connect([this](const std::string& text) { changes.push_back(text); });
        input.submitted.connect([this](const std::string& text) { submitted.push_back(text); });
    }
    ~TextInputTest() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void send(const SDL_Event& event) { TouchRouter::shared().handle(event); }
    void type(const char* text) { send(textEvent(SDL_TEXTINPUT, text)); }

    GameObject& field = GameObject::create("name", root.transform());
    TextInput& input = field.addComponent<TextInput>();
    Label& shown = GameObject::create("text", field.transform()).addComponent<Label>();
    std::vector<std::string> changes;
    std::vector<std::string> submitted;
};

TEST_F(TextInputTest, ATapGivesItTheKeyboardAndATapElsewhereTakesItAway) {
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
    send(keyEvent(SDLK_BACKSPACE));
    EXPECT_EQ(input.text(), "ひつ");
    type("羊羊羊羊羊羊羊羊");
    EXPECT_EQ(input.text(), "ひつ羊羊羊羊羊羊");
    EXPECT_EQ(changes, (std::vector<std::string>{"ひつじ", "ひつ", "ひつ羊羊羊羊羊羊"}));
    type("x");
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(TextInputTest, TheInputMethodsUnfinishedTextShowsWhereItWillGo) {
    tap({0, 200});
    type("ab");
    send(keyEvent(SDLK_LEFT));
    send(textEvent(SDL_TEXTEDITING, "ひ"));
    EXPECT_EQ(shown.text(), "aひb");
    EXPECT_EQ(input.text(), "ab");
    type("日");
    EXPECT_EQ(shown.text(), "a日b");
    EXPECT_EQ(input.text(), "a日b");
}

TEST_F(TextInputTest, PastingAndEnterOnASingleLine) {
    tap({0, 200});
    SDL_SetClipboardText("Wool\nfarm");
    send(keyEvent(SDLK_v, KMOD_LCTRL));
    EXPECT_EQ(input.text(), "Wool far");
    send(keyEvent(SDLK_RETURN));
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
