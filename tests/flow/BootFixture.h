#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/ScriptPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "flow/SceneNumbers.h"
#include "platform/Platform.h"
#include "platform/TempFolder.h"
#include "ui/Label.h"
#include "ui/TextInput.h"

namespace ovandrel {

/// The whole game, with its local server on loopback, in a data folder of its own, played through the script
/// player. The farm is stood in for by an empty scene, so that a test can see the boot hand over to it.
class BootFixture : public ::testing::Test {
protected:
    static constexpr double kPatience = 30;
    static constexpr double kStep = 0.1;

    BootFixture() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The player's own folders, such as the pictures that snapshots go to, are the test's.
        setenv("HOME", (folder / "home").c_str(), 1);
        unsetenv("XDG_PICTURES_DIR");
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
    }
    ~BootFixture() override { player.reset(); }

    /// Starts the game, as a fresh run on the same data folder when one ran before, and waits for the title to
    /// offer its login choices unless told not to.
    void start(bool untilChoices = true, const std::string& language = "en") {
        player.reset();
        player = std::make_unique<ScriptPlayer>(
            ScriptPlayer::Options{.dataFolder = (folder / "data").string(), .language = language});
        Engine::instance().scenes().add(kFarmScene, "farm",
                                        [](Scene& scene) { GameObject::create("farmStandIn", scene); });
        if (untilChoices) waitForChoices();
    }
    void waitForChoices() {
        for (double waited = 0; waited < kPatience; waited += kStep) {
            if (showsNow("loginNormal") || showsNow("loginRegister")) return;
            player->wait(kStep);
        }
        ADD_FAILURE() << "the title offered no login";
    }

    std::string run(const std::string& line) { return player->run(line); }
    /// Runs `line`, and fails the test with the player's message when it cannot be carried out.
    void play(const std::string& line) {
        try {
            player->run(line);
        } catch (const ScriptError& error) {
            FAIL() << line << ": " << error.what();
        }
    }
    bool shown(const std::string& name) {
        try {
            player->run("until " + name);
            return true;
        } catch (const ScriptError&) {
            return false;
        }
    }
    /// The first object of that name in the loaded scenes, shown or not.
    static GameObject* object(const std::string& name) {
        const SceneManager& scenes = Engine::instance().scenes();
        for (std::size_t i = 0; i < scenes.count(); ++i)
            for (std::size_t root = 0; root < scenes.at(i).rootCount(); ++root)
                if (GameObject* found = search(scenes.at(i).root(root), name)) return found;
        return nullptr;
    }
    /// Whether `name` shows now, without waiting.
    static bool showsNow(const std::string& name) {
        const GameObject* found = object(name);
        return found && found->activeInHierarchy();
    }
    static std::string textOf(const std::string& name) {
        const GameObject* found = object(name);
        const Label* label = found ? found->getComponent<Label>() : nullptr;
        return label ? label->text() : std::string();
    }
    /// The text box of the input `name`.
    static TextInput& input(const std::string& name) {
        GameObject* found = object(name);
        TextInput* box = found ? found->getComponentInChildren<TextInput>(true) : nullptr;
        if (!box) throw std::runtime_error("no input " + name);
        return *box;
    }
    static int activeScene() { return Engine::instance().scenes().active().buildIndex(); }
    static Preferences& preferences() { return Platform::current().preferences; }

    /// Waits, a frame at a time, until the active scene is `index`.
    bool reaches(int index, double seconds = kPatience) {
        for (double waited = 0; waited < seconds; waited += kStep) {
            if (activeScene() == index) return true;
            player->wait(kStep);
        }
        return activeScene() == index;
    }

    testing::TempFolder folder;
    std::unique_ptr<ScriptPlayer> player;

private:
    static GameObject* search(GameObject& at, const std::string& name) {
        if (at.name() == name) return &at;
        for (std::size_t i = 0; i < at.transform().childCount(); ++i)
            if (GameObject* found = search(at.transform().child(i).gameObject(), name)) return found;
        return nullptr;
    }
};

}  // namespace ovandrel
