/*
 * Checks that ordinary frames allocate no memory once the engine has warmed up. The program's
 * operator new is replaced by one that counts while a flag is set. The test builds a small scene
 * with a sprite, animation, a routine and a repeating call, runs some uncounted frames, and then
 * counts over sixty more.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "ArtFolder.h"
#include "EngineFixture.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Sprite.h"

namespace {

// Atomic because operator new may be called from any thread.
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};

}  // namespace

// Counts the allocations of this test program while asked to.
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    // A size of zero asks for one byte, since malloc(0) may return null, which would be taken for
    // a failure here.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
// Memory from the replaced operator new comes from malloc, so each form of delete here must hand
// it back with free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace ovandrel {
namespace {

// Walks to and fro, as game objects do every frame.
class Walker : public Component {
public:
    int steps = 0;
    int calls = 0;

    void onCall() { ++calls; }

    Routine wander() {
        for (;;) {
            co_await seconds(0.1f);
            ++steps;
        }
    }

protected:
    void update() override { transform().translate({time().delta(), 0, 0}); }
};

TEST_F(EngineFixture, ASteadyFrameAllocatesNothing) {
    ArtFolder art;
    art.square("Art/sheep.svg", "#FFF8E7");
    auto display = Display::openHeadless();
    GameObject& eye = GameObject::create("camera");
    eye.transform().setPosition({0, 0, -10});
    eye.addComponent<Camera>().clears = true;

    GameObject& sheep = GameObject::create("sheep");
    sheep.addComponent<Sprite>("Art/sheep.svg");
    sheep.addComponent<BoxCollider>();
    auto clip = std::make_shared<AnimationClip>(
        AnimationClip{.tracks = {{.property = AnimatedProperty::scaleY, .curve = Curve::easeInOut(0, 1, 1, 1.1f)}}});
    sheep.addComponent<Animator>(std::make_shared<AnimatorController>(AnimatorController{.states = {{"idle", clip}}}));
    Walker& walker = sheep.addComponent<Walker>();
    walker.startRoutine(walker.wander());
    walker.invokeRepeating(&Walker::onCall, 0, 0.05f);
    GameObject::create("hidden").setActive(false);

    // The first frames may allocate as buffers grow and resources are first used, so they run
    // before counting starts.
    for (int i = 0; i < 10; ++i) {
        frame();
        display->render();
    }
    counting = true;
    for (int i = 0; i < 60; ++i) {
        frame();
        display->render();
        Physics::raycast({Vec3(0, 0, -10)}, 100);
    }
    // Counting must end before the checks and the teardown, which may allocate on their own.
    counting = false;

    EXPECT_EQ(allocations, 0);
    // The 70 frames last about 1.17 s, enough for some ten steps of 0.1 s. These two checks make
    // sure that the routine and the repeating call were really at work.
    EXPECT_GT(walker.steps, 5);
    EXPECT_GT(walker.calls, 10);
}

}  // namespace
}  // namespace ovandrel
