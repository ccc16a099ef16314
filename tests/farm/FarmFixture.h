#pragma once

#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "farm/DoorStopper.h"
#include "farm/Draggable.h"
#include "farm/FarmLayers.h"
#include "farm/TouchBackground.h"
#include "ui/input/TouchRouter.h"

namespace ovandrel {

/// Writes down the touches that the farm view hands to its object.
class PressLog : public Component {
public:
    std::vector<std::string> events;

    void onPress(bool pressed) override { events.push_back(pressed ? "press" : "release"); }
    void onDrag(Vec2 /*step*/) override { events.push_back("drag"); }
};

/// A farm view on the 720 by 1280 screen: a world camera at the origin seeing 70 points to a unit, the touch
/// receiver, two end markers far out of view, and one movable area from (-10, -5) to (10, 5).
class FarmFixture : public EngineFixture {
protected:
    FarmFixture() {
        Screen::fit(Screen::kDesignSize);
        TouchRouter::shared().reset();
        Random::seedGame(7);
        FarmLayers::install();
        engine.frameEnded.connect([] { Renderer::refreshVisibility(); });

        GameObject& eye = GameObject::create("World Camera");
        eye.transform().setPosition({0, 0, -10});
        camera = &eye.addComponent<Camera>();

        GameObject& receiver = GameObject::create("background");
        background = &receiver.addComponent<TouchBackground>();
        background->worldCam = camera;
        background->left = &marker("left", {-100, 0, 0});
        background->right = &marker("right", {100, 0, 0});
        background->layerMask = 1u << kTouchable;
        background->topLayer = FarmLayers::topLayer();
        background->draggableMinLayer = FarmLayers::kFirstStep;
        background->draggableMaxLayer = 4;
        background->MovableArea.push_back(&area({0, 0, 0}, {20, 10, 10}));
        frame();
    }
    ~FarmFixture() override { TouchRouter::shared().setFallThrough(nullptr); }

    static constexpr int kTouchable = 9;

    DoorStopper& marker(const std::string& name, Vec3 at) {
        GameObject& object = GameObject::create(name);
        object.transform().setPosition(at);
        object.addComponent<Sprite>();
        return object.addComponent<DoorStopper>();
    }

    BoxCollider& area(Vec3 centre, Vec3 size) {
        GameObject& object = GameObject::create("area");
        object.transform().setPosition(centre);
        return object.addComponent<BoxCollider>(size);
    }

    /// A touchable object with a box of `size` at `at`, on the touchable layer.
    GameObject& thing(const std::string& name, Vec3 at, Vec3 size = {2, 2, 1}) {
        GameObject& object = GameObject::create(name);
        object.setLayer(kTouchable);
        object.transform().setPosition(at);
        object.addComponent<BoxCollider>(size);
        return object;
    }

    /// A draggable object with one sprite; it joins the depth order when it must not overlap others.
    Draggable& draggable(const std::string& name, Vec3 at, bool nonStackable, Vec3 size = {2, 2, 1}) {
        GameObject& object = thing(name, at, size);
        Sprite& sprite = object.addComponent<Sprite>();
        Engine::Batch wiring;
        Draggable& drag = object.addComponent<Draggable>();
        drag.sprites.push_back(&sprite);
        drag.NonStackable = nonStackable;
        drag.MaxSpeed = 100;
        return drag;
    }

    /// The screen point of a world point.
    Vec2 screenOf(Vec3 world) const { return Vec2(camera->worldToScreenPoint(world)); }

    void press(Vec2 at) {
        TouchRouter::shared().press(at);
        frame();
    }
    void moveTo(Vec2 at) {
        TouchRouter::shared().moveTo(at);
        frame();
    }
    void release() {
        TouchRouter::shared().release();
        frame();
    }
    /// Presses at `from` and moves to `to` in `steps` frames, without lifting.
    void drag(Vec2 from, Vec2 to, int steps = 10) {
        press(from);
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / steps));
    }

    float cameraX() const { return camera->transform().position().x; }

    Camera* camera = nullptr;
    TouchBackground* background = nullptr;
};

}  // namespace ovandrel
