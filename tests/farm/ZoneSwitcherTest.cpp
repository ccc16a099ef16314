/*
 * Checks moving the camera between ranch, plots and barn by swipe, by button and from the building
 * panel. The fixture wires a switcher to the farm view, the camera and two arrow buttons, with the
 * ranch as the starting zone. Tests trigger a switch, play the glide and compare camera position,
 * view size, panning and buttons. Ranch to plots takes time and blocks panning, while the barn is
 * entered at once, and the way back depends on how the barn was entered.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FarmFixture.h"
#include "farm/ZoneSwitchButton.h"
#include "farm/ZoneSwitcher.h"
#include "state/SaveData.h"
#include "state/TutorialSteps.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

/// Writes down the tutorial stages that the zones ask for.
struct Stages : Tracked {
    std::vector<int> loaded;
    void onLoad(int stage) { loaded.push_back(stage); }
};

class ZoneSwitcherTest : public FarmFixture {
protected:
    static constexpr Vec3 kRanch{2, 0, -10};
    static constexpr Vec3 kPlots{6, 9, -10};
    static constexpr Vec3 kBarn{-35.77f, -9.72f, -10};

    ZoneSwitcherTest() {
        // Drops the shared save data, so each test begins from a fresh save at the same stage.
        SaveData::Release();
        SaveData::instance().tutorialStage = 12;
        camera->transform().setPosition(kRanch);
        GameObject& object = GameObject::create("zones");
        Engine::Batch wiring;
        switcher = &object.addComponent<ZoneSwitcher>();
        switcher->background = background;
        switcher->Cam = {camera};
        // Positions and scales go by the same index: 0 is the ranch, 1 the plots and 2 the barn.
        switcher->ZonePosition = {kRanch, kPlots, kBarn};
        switcher->ZoneScale = {Camera::kWorldSize, 10, 11};
        // Reads the member at each call, so a test can add a barn later by setting it; 0 stands
        // for no barn.
        switcher->barnLimit = [this] { return barn; };
        upButton = &button("up", true, {300, -500});
        downButton = &button("down", false, {300, -380});
        upButton->neigbor = downButton;
        downButton->neigbor = upButton;
        // On the ranch only the way up is offered, so the down button starts hidden.
        downButton->gameObject().setActive(false);
        switcher->buttons = {upButton, downButton};
        TutorialSteps::run.connect(bindTo(stages, &Stages::onLoad));
    }

    // The switcher must exist before this is called, since the button keeps a pointer to it. The
    // name also picks the arrow, so "up" starts with up.svg.
    ZoneSwitchButton& button(const std::string& name, bool up, Vec2 at) {
        GameObject& object = GameObject::create(name);
        object.transform().setLocalPosition({at, 0});
        ZoneSwitchButton& result = object.addComponent<ZoneSwitchButton>();
        UiSprite& arrow = object.addComponent<UiSprite>();
        arrow.setSpriteName(name + ".svg");
        result.mySprite = &arrow;
        result.switcher = switcher;
        result.up = up;
        return result;
    }

    /// Presses and lifts the button, as the interface does.
    void tapButton(ZoneSwitchButton& which) {
        // The frame between press and lift makes them two separate events in time.
        which.gameObject().send(&Component::onPress, true);
        frame();
        which.gameObject().send(&Component::onPress, false);
    }

    Vec3 cameraAt() const { return camera->transform().position(); }

    int barn = 0;
    Stages stages;
    ZoneSwitcher* switcher = nullptr;
    ZoneSwitchButton* upButton = nullptr;
    ZoneSwitchButton* downButton = nullptr;
};

TEST_F(ZoneSwitcherTest, UpGlidesToThePlotsAndDownReturnsWhereThePlayerLeftTheRanch) {
    play(1);
    // Moves the camera off the scene's ranch position, so the return shows whether the place the
    // player left was remembered.
    camera->transform().setPosition({5, 0, -10});
    switcher->GestureVertical(true);
    EXPECT_FALSE(background->DragEnabled);
    play(0.3);
    EXPECT_TRUE(switcher->switching);
    EXPECT_GT(cameraAt().y, 0);
    EXPECT_LT(cameraAt().y, kPlots.y);
    // This arrives during the glide and must be ignored. After 0.3 + 0.4 seconds the camera is at
    // the plots, not on its way back.
    switcher->GestureVertical(false);
    play(0.4);
    EXPECT_FALSE(switcher->switching);
    EXPECT_EQ(cameraAt(), kPlots);
    EXPECT_EQ(camera->orthographicSize, 10);

    switcher->GestureVertical(true);
    play(1);
    EXPECT_EQ(cameraAt(), kPlots) << "already up";

    switcher->GestureVertical(false);
    play(1);
    EXPECT_EQ(cameraAt(), Vec3(5, 0, -10));
    EXPECT_EQ(camera->orthographicSize, Camera::kWorldSize);
    EXPECT_TRUE(background->DragEnabled);
}

TEST_F(ZoneSwitcherTest, DownOnTheRanchEntersTheBarnOnlyWhenThereIsOne) {
    play(1);
    // Without a barn the gesture must change nothing, and panning in particular must stay on.
    switcher->GestureVertical(false);
    frame();
    EXPECT_EQ(cameraAt(), kRanch);
    EXPECT_TRUE(background->DragEnabled);

    barn = 2;
    camera->transform().setPosition({-3, 0, -10});
    // The camera is checked with no frame in between, so the jump has to happen inside the call
    // itself.
    switcher->GestureVertical(false);
    EXPECT_EQ(cameraAt(), kBarn) << "at once";
    EXPECT_EQ(camera->orthographicSize, 11);
    EXPECT_TRUE(switcher->thirdZone);
    EXPECT_FALSE(background->DragEnabled);
    const auto arrowOf = [](ZoneSwitchButton& button) {
        return dynamic_cast<UiSprite&>(*button.mySprite).spriteName();
    };
    EXPECT_EQ(arrowOf(*downButton), "up.svg") << "the way back up from the barn points up";

    // From the barn the same downward gesture leads out again, to x = -3 where the player had
    // been, and turns panning back on.
    switcher->GestureVertical(false);
    frame();
    EXPECT_EQ(cameraAt(), Vec3(-3, 0, -10));
    EXPECT_FALSE(switcher->thirdZone);
    EXPECT_TRUE(background->DragEnabled);
    EXPECT_EQ(arrowOf(*downButton), "down.svg") << "and down again from the plots";
}

TEST_F(ZoneSwitcherTest, TheBuildingPanelsBarnKeepsPanningAndUpReturnsToTheStoredRanch) {
    play(1);
    camera->transform().setPosition({7, 0, -10});
    // Unlike the gesture, this entry leaves panning on and does not remember the camera's place:
    // it was at x = 7, yet the way back ends at the ranch's stored x = 2.
    ZoneSwitcher::EnterThirdZone();
    EXPECT_EQ(cameraAt(), kBarn);
    EXPECT_TRUE(background->DragEnabled);
    EXPECT_TRUE(upButton->gameObject().activeSelf()) << "the buttons stay";

    tapButton(*upButton);
    frame();
    EXPECT_EQ(cameraAt(), kRanch) << "the scene's value, not where the camera was";
    EXPECT_FALSE(switcher->thirdZone);

    // The barn's panel opens from the plots, where the button back wears the down arrow.
    const auto arrowOf = [](ZoneSwitchButton& button) {
        return dynamic_cast<UiSprite&>(*button.mySprite).spriteName();
    };
    tapButton(*upButton);
    play(1);
    ASSERT_EQ(cameraAt(), kPlots);
    ZoneSwitcher::EnterThirdZone();
    EXPECT_EQ(cameraAt(), kBarn);
    ASSERT_TRUE(downButton->gameObject().activeSelf());
    EXPECT_EQ(arrowOf(*downButton), "up.svg") << "the way back up from the barn points up, however it was entered";
    // From the barn the down button, now with the up arrow, leads to the ranch even though the
    // barn was entered from the plots. Its own arrow must then be restored.
    tapButton(*downButton);
    play(1);
    EXPECT_EQ(cameraAt(), kRanch);
    EXPECT_EQ(arrowOf(*downButton), "down.svg");
}

TEST_F(ZoneSwitcherTest, TheButtonsSwitchOnlyTheirWayAndSwapPlaces) {
    play(1);
    EXPECT_FALSE(switcher->TrySwitch(false));
    tapButton(*upButton);
    EXPECT_TRUE(switcher->switching);
    // A second tap during the glide must neither restart nor reverse it.
    tapButton(*upButton);
    play(1);
    EXPECT_EQ(cameraAt(), kPlots);
    EXPECT_FALSE(upButton->gameObject().activeSelf());
    ASSERT_TRUE(downButton->gameObject().activeSelf());
    // The button for the way back takes the spot at y = -500 where the other one was, so the
    // usable button stays in the same place. Coming back swaps them again.
    EXPECT_EQ(downButton->transform().localPosition(), Vec3(300, -500, 0));
    EXPECT_EQ(upButton->transform().localPosition(), Vec3(300, -380, 0));
    EXPECT_EQ(downButton->alpha(), 1);

    // Already at the plots, a request to go further up is refused.
    EXPECT_FALSE(switcher->TrySwitch(true));
    tapButton(*downButton);
    play(1);
    EXPECT_EQ(cameraAt(), kRanch);
    EXPECT_TRUE(upButton->gameObject().activeSelf());
    EXPECT_FALSE(downButton->gameObject().activeSelf());
    EXPECT_EQ(upButton->transform().localPosition(), Vec3(300, -500, 0));
}

TEST_F(ZoneSwitcherTest, TheFirstLookAtThePlotsMovesTheTutorialOn) {
    // The stage is set before the first frame, so the switcher sees it from its start.
    SaveData::instance().tutorialStage = ZoneSwitcher::kLookUpStage;
    play(1);
    switcher->GestureVertical(true);
    play(1);
    // The whole list is compared, so the hint must come first, the next stage second, and nothing
    // else may be loaded.
    EXPECT_EQ(stages.loaded, (std::vector<int>{ZoneSwitcher::kLookUpHint, ZoneSwitcher::kAfterLookUpStage}));
    EXPECT_EQ(SaveData::instance().tutorialStage, ZoneSwitcher::kAfterLookUpStage);
}

TEST_F(ZoneSwitcherTest, AnUpSwipeOfTheFingerTravellingDownReachesThePlots) {
    // Waits past the swipe cooldown before the finger moves.
    play(1.5);
    const Vec2 centre = Screen::size() / 2.0f;
    // Goes through the farm view instead of calling the switcher. A finger travelling down, with
    // negative y, is reported as true, which the switcher takes as up.
    drag(centre, centre + Vec2(0, -300), 4);
    release();
    play(1);
    EXPECT_EQ(cameraAt(), kPlots);
}

}  // namespace
}  // namespace ovandrel
