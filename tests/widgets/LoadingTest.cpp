/*
 * Checks the loading overlay and the name tags that follow sheep. The overlay counts its raises
 * and lowers, shows while the count is above zero, takes touches, and animates its word. The tag
 * tests use two cameras, since a tag lives among the interface objects while its sheep stands in
 * the farm's world.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "ui/Blocker.h"
#include "widgets/Loading.h"
#include "widgets/LoadingLabel.h"
#include "widgets/NameTagLabel.h"

namespace ovandrel {
namespace {

class LoadingTest : public WidgetFixture {
protected:
    LoadingTest() {
        GameObject& holder = child("loading", root.transform());
        GameObject& overlay = child("overlay", holder.transform());
        overlay.addComponent<Blocker>();
        word = &overlay.addComponent<Label>();
        overlay.addComponent<LoadingLabel>();
        holder.addComponent<Loading>().setOverlay(overlay);
        this->overlay = &overlay;
        frame();
    }

    GameObject* overlay = nullptr;
    Label* word = nullptr;
};

TEST_F(LoadingTest, RaisesNestAndASurplusLowerChangesNothing) {
    EXPECT_FALSE(overlay->activeSelf());
    Loading::Show();
    Loading::Show();
    // Two raises less one lower leaves a count of 1, so the overlay stays up.
    Loading::Hide();
    EXPECT_TRUE(overlay->activeSelf());
    Loading::Hide();
    EXPECT_FALSE(overlay->activeSelf());
    // The count stops at 0. If it fell to -1, the next Show would bring it only to 0 and the
    // overlay would stay hidden.
    Loading::Hide();
    EXPECT_EQ(Loading::instance()->showCount(), 0);
    Loading::Show();
    EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(LoadingTest, TheOverlayTakesEveryTouchWhileItShows) {
    TouchLog& button = box("button", root.transform(), {0, 0}, {200, 100});
    // The button is created after the overlay; moving it to the front of the sibling order puts it
    // beneath.
    button.transform().setAsFirstSibling();
    Loading::Show();
    frame();
    tap({0, 0});
    EXPECT_TRUE(button.events.empty());
    Loading::Hide();
    frame();
    tap({0, 0});
    EXPECT_EQ(button.events.size(), 2u);
}

TEST_F(LoadingTest, TheDotsStepEveryHalfSecondAndComeRoundAgain) {
    Loading::Show();
    frame();
    std::vector<std::string> seen{word->text()};
    // Three steps add a dot each and the fourth returns to the bare word.
    for (int step = 0; step < 4; ++step) {
        play(0.5);
        seen.push_back(word->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
}

class NameTagTest : public WidgetFixture {
protected:
    NameTagTest() {
        GameObject& eye = GameObject::create("farmCamera");
        eye.transform().setPosition({0, 0, -10});
        world = &eye.addComponent<Camera>();
        sheep = &GameObject::create("sheep");
        tag = &child("tag", root.transform()).addComponent<Label>();
        // Hidden beforehand, so setup must be what shows it.
        tag->gameObject().setActive(false);
        sheep->addComponent<NameTagLabel>().setup(*tag, "Flora", *world, *camera, 0, 1.5f, 0);
    }

    Camera* world = nullptr;
    GameObject* sheep = nullptr;
    Label* tag = nullptr;
};

TEST_F(NameTagTest, ATagFollowsItsSheepAndGoesWithIt) {
    EXPECT_TRUE(tag->gameObject().activeSelf());
    EXPECT_EQ(tag->text(), "Flora");
    for (const Vec3 at : {Vec3(0, 0, 0), Vec3(2, -3, 0), Vec3(-4, 1, 0)}) {
        sheep->transform().setPosition(at);
        frame();
        // Takes the point 1.5 above the sheep to the screen through the farm's camera, then back
        // into the interface's space through the other one.
        const Vec3 expected = camera->screenToWorldPoint(world->worldToScreenPoint(at + Vec3(0, 1.5f, 0)));
        EXPECT_NEAR(tag->transform().position().x, expected.x, 0.01f);
        EXPECT_NEAR(tag->transform().position().y, expected.y, 0.01f);
        // The tag's depth is kept flat in its parent, whatever the conversion gives.
        EXPECT_EQ(tag->transform().localPosition().z, 0);
    }
    // The handle turns empty once the label is destroyed, so this tells a destroyed tag from one
    // merely hidden. The tag is not a child of the sheep and would not go by itself.
    Handle<Label> held(*tag);
    sheep->destroy();
    frame();
    EXPECT_FALSE(held);
}

}  // namespace
}  // namespace ovandrel
