#pragma once

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "ui/Panel.h"
#include "ui/TouchArea.h"
#include "ui/UiRoot.h"
#include "ui/UiSprite.h"
#include "ui/input/TouchRouter.h"

namespace ovandrel {

/// Writes down the touches that reach its object.
class TouchLog : public Component {
public:
    std::vector<std::string> events;
    Vec2 dragged{0};

    void onPress(bool pressed) override { events.push_back(pressed ? "press" : "release"); }
    void onDrag(Vec2 step) override {
        if (events.empty() || events.back() != "drag") events.push_back("drag");
        dragged += step;
    }
};

/// An interface on the 720 by 1280 screen, with ways to build boxes that take touches. Points are given in
/// interface units.
class UiFixture : public EngineFixture {
protected:
    UiFixture() {
        Screen::fit(Screen::kDesignSize);
        TouchRouter::shared().reset();
        root.addComponent<UiRoot>();
    }
    ~UiFixture() override { TouchRouter::shared().setFallThrough(nullptr); }

    /// A sprite of `size` at `position` that takes touches and writes them down.
    TouchLog& box(const std::string& name, Transform& parent, Vec2 position, Vec2 size) {
        GameObject& object = GameObject::create(name, parent);
        object.transform().setLocalPosition({position, 0});
        object.addComponent<UiSprite>().setSize(size);
        object.addComponent<TouchArea>();
        return object.addComponent<TouchLog>();
    }

    /// The screen point of a point of the interface, whose origin is the screen's centre.
    static Vec2 screen(Vec2 point) { return point + Screen::size() / 2.0f; }

    void tap(Vec2 point) {
        TouchRouter::shared().press(screen(point));
        TouchRouter::shared().release();
    }

    GameObject& root = GameObject::create("interface");
};

}  // namespace ovandrel
