#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Display.h"
#include "ui/UiFixture.h"
#include "ui/text/FontLibrary.h"

namespace ovandrel {

/// An interface drawn on a headless display of the design size. With `OVANDREL_SHOTS` set to a folder, `shot`
/// writes what the player would see there, for a designer to look at.
class ScreenFixture : public UiFixture {
protected:
    ScreenFixture() {
        GameObject& eye = GameObject::create("interfaceCamera");
        eye.transform().setPosition({0, 0, -10});
        Camera& camera = eye.addComponent<Camera>();
        camera.orthographicSize = Camera::kInterfaceSize;
        camera.clears = true;
        camera.background = Color::rgb(0x8FD16B);
    }
    ~ScreenFixture() override { FontLibrary::shared().setLanguage("en"); }

    void speak(const std::string& language) { FontLibrary::shared().setLanguage(language); }

    void shot(const std::string& name) {
        const char* folder = std::getenv("OVANDREL_SHOTS");
        if (!folder) {
            display->capture();
            return;
        }
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(display->screenshot(std::filesystem::path(folder) / (name + ".png")));
    }

    std::unique_ptr<Display> display = Display::openHeadless();
};

}  // namespace ovandrel
