#pragma once

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Templates.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiFixture.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

/// An interface with an interface camera, a template of a plain label, and the sounds it plays written down.
class WidgetFixture : public UiFixture {
protected:
    WidgetFixture() {
        GameObject& eye = GameObject::create("interfaceCamera");
        eye.transform().setPosition({0, 0, -10});
        camera = &eye.addComponent<Camera>();
        camera->orthographicSize = Camera::kInterfaceSize;
        Templates::add("Test/Label", [](GameObject& object) { object.addComponent<Label>().setSize({600, 160}); });
        WidgetSound::setListener([this](std::string_view name) { sounds.emplace_back(name); });
    }
    ~WidgetFixture() override {
        WidgetSound::setListener({});
        Templates::clear();
    }

    GameObject& child(const std::string& name, Transform& parent) { return GameObject::create(name, parent); }

    Camera* camera = nullptr;
    std::vector<std::string> sounds;
};

}  // namespace ovandrel
