#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/ScriptPlayer.h"
#include "engine/GameObject.h"
#include "platform/TempFolder.h"
#include "ui/Label.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel::testing {

/// A new player who has made a farm and come through the first-run story to the farm, on the real local server,
/// in a data folder of its own, and has been greeted there: the tutorial's opening has been read and any panel it
/// opened closed again. Tests touch the farm through `play`, as a player would.
class NewFarm : public ::testing::Test {
protected:
    enum class Arrival { greeted, ungreeted };

    explicit NewFarm(std::string language = "en", Arrival arrival = Arrival::greeted,
                     Vec2 pixels = Display::kHeadlessPixels)
        : player({.dataFolder = data.path().string(), .language = language, .pixels = pixels}) {
        play("until loginRegister");
        play("tap loginRegister");
        play("until passClose");
        play("tap passClose");
        // A Japanese device reads the terms before the farm loads.
        if (language == "jp") {
            play("until termsStart");
            play("tap termsStart");
        }
        play("until tutorial");
        if (arrival == Arrival::ungreeted) return;
        play("until dialogLabel");
        play("read");
        OpenPanelButton::Open(nullptr);
        play("until nameLabel");
        player.wait(1);
    }

    /// Runs one script line; a line that cannot be carried out fails the test with the player's message.
    std::string play(const std::string& line) { return player.run(line); }

    static std::string textOf(const std::string& name) {
        const GameObject* object = GameObject::find(name);
        const Label* label = object ? object->getComponent<Label>() : nullptr;
        if (!label) ADD_FAILURE() << name << " shows no text";
        return label ? label->text() : std::string();
    }

    TempFolder data;
    ScriptPlayer player;
};

}  // namespace ovandrel::testing
