/*
 * Drives the farm scene with script commands such as taps, drags and waits, then checks the
 * camera, windows and labels that result. Both fixtures inherit FarmOnScreen, whose constructor
 * starts a game on a temporary data folder, loads the farm and clears away the opening lines and
 * the mail box before a test body runs. FarmSceneTest does this at the headless size,
 * FarmShapeTest once for each size in its parameter list. A wait usually stands between a command
 * and its check, because game time has to pass for a movement or a window to settle.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/ScriptPlayer.h"
#include "base/Json.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "flow/FarmController.h"
#include "flow/tutorial/OvanderTutorial.h"
#include "platform/TempFolder.h"
#include "scenes/GameScenes.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/Label.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

/// A farm past its lessons on a screen of `pixels`, whose display and farm the tutorial leaves free once its
/// welcome is read.
class FarmOnScreen {
public:
    explicit FarmOnScreen(Vec2 pixels) : player({.dataFolder = data.path().string(), .pixels = pixels}) {
        // The stage is set once the player has started the game and before the scene is loaded, so
        // that the farm comes up with its lessons already behind it.
        SaveData::instance().tutorialStage = OvanderTutorial::kFinished;
        player.game().engine().scenes().load(kFarmScene);
        player.wait(0.5);
        player.run("read");
        // The farm opens the mail box on the welcome mail once its lines are read.
        OpenPanelButton::Open(nullptr);
    }

    /// Where the shown object `name` lies on the screen, in interface units.
    Rect shownBox(const std::string& name) {
        // Each entry's box holds four numbers: left, bottom, right and top, read as the
        // rectangle's min and max corners. The first entry of that name wins.
        const Json shown = Json::parse(player.run("list"));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Json box = shown[i]["box"];
            if (shown[i]["name"].asString() == name)
                return {{box[0].asFloat(), box[1].asFloat()}, {box[2].asFloat(), box[3].asFloat()}};
        }
        // A missing name fails the test without stopping it: the caller gets an empty rectangle,
        // and its later comparisons still run.
        ADD_FAILURE() << name << " is not shown";
        return {};
    }

    // Declared before the player, because the player is built from its path; being destroyed in
    // reverse order, the player is also gone before the folder is.
    testing::TempFolder data;
    ScriptPlayer player;
};

/// The farm scene as the player touches it, through the real hit test and the real frames.
class FarmSceneTest : public ::testing::Test, protected FarmOnScreen {
protected:
    FarmSceneTest() : FarmOnScreen(Display::kHeadlessPixels) {}

    // The camera's world size counts as half the height of the view, so the design height is
    // divided by twice that size.
    static constexpr float kPointsPerUnit = Screen::kDesignSize.y / (2 * Camera::kWorldSize);

    Vec3 cameraAt() const { return GameObject::find("World Camera")->transform().position(); }
};

TEST_F(FarmSceneTest, DraggingTheGroundPansTheRanchUpToItsEnd) {
    const Vec3 start = cameraAt();
    player.run("drag 500,420 150,420");
    player.wait(1);
    // The finger goes from 500 to 150, which is 350 points to the left, so the camera has to move
    // right by the same distance in world units.
    EXPECT_NEAR(cameraAt().x - start.x, 350 / kPointsPerUnit, 0.05f) << "one to one with the finger";

    // Along the fence, where no sheep or farm character walks to be picked up instead.
    for (int i = 0; i < 5; ++i) player.run("drag 650,420 50,420");
    player.wait(2);
    const float end = cameraAt().x;
    // The camera's position is the middle of the view. Taking half the view's width from the
    // marker at 21.5 gives the furthest place where the right edge still stops short of it; the
    // lower bound of 14 shows that the drags did carry the view along.
    EXPECT_LT(end, 21.5f - Screen::kDesignSize.x / 2 / kPointsPerUnit) << "short of the right end's marker";
    EXPECT_GT(end, 14.0f);
    EXPECT_EQ(cameraAt().y, start.y);
}

TEST_F(FarmSceneTest, TheZoneButtonsGoUpToThePlotsAndBackToWhereTheRanchWasLeft) {
    player.run("drag 500,420 300,420");
    player.wait(1);
    // Taken after the drag, so that coming back to this place can be told from a reset to where
    // the scene started.
    const Vec3 ranch = cameraAt();
    player.run("tap zoneUp");
    player.wait(1);
    EXPECT_GT(cameraAt().y, ranch.y + 15);
    player.run("tap zoneDown");
    player.wait(1);
    EXPECT_EQ(cameraAt(), ranch);
    EXPECT_NO_THROW(player.run("tap zoneUp")) << "the up button is back in its place";
}

TEST_F(FarmSceneTest, TheBackKeyAsksInTheWindowInItsOwnWordsOnTheFarmAndAtTheTitleAfterALogout) {
    // An object that does not exist and one that is inactive both count as not shown, so this can
    // be asked before a window was ever made.
    auto shows = [](const char* name) {
        const GameObject* object = GameObject::find(name);
        return object && object->activeInHierarchy();
    };
    // Looks nothing up safely: the button and its label must exist, so it is called only after the
    // dialog is known to be shown.
    auto answer = [](const char* button) {
        return GameObject::find(button)->transform().find("label")->gameObject().getComponent<Label>()->text();
    };
    // ASSERT_TRUE returns from this lambda alone, which is why it yields nothing; a failed round
    // does not stop the test that called it.
    auto asksToLeave = [&] {
        player.run("back");
        player.wait(0.5);
        ASSERT_TRUE(shows("systemDialog")) << "the offer to quit is drawn in the game's window";
        EXPECT_EQ(GameObject::find("systemDialog")
                      ->transform()
                      .find("banner/title")
                      ->gameObject()
                      .getComponent<Label>()
                      ->text(),
                  Language::text("quitTitle"));
        EXPECT_EQ(GameObject::find("systemMessage")->getComponent<Label>()->text(), Language::text("quitMsg"));
        EXPECT_EQ(answer("systemAccept"), Language::text("quitYes"));
        EXPECT_EQ(answer("systemDecline"), Language::text("quitNo"));
        // Declining has to close the window by the time the tap returns, as no wait follows, and
        // leaves the game running for the next round.
        player.run("tap systemDecline");
        EXPECT_FALSE(shows("systemDialog"));
    };
    asksToLeave();
    asksToLeave();  // and again at the next press
    player.run("tap settings");
    player.run("tap logout");
    player.run("tap yes");
    player.run("until loginRegister");
    asksToLeave();
    EXPECT_TRUE(shows("loginRegister")) << "staying keeps the title";
}

TEST_F(FarmSceneTest, TheMissionsFarmDiaryListsTheFarmLogAsItStandsAtEachOpening) {
    // Closes the missions again before returning the text, so that the next call can open them
    // from the farm.
    auto diary = [this] {
        player.run("tap mission");
        EXPECT_TRUE(GameObject::find("missionPage")->activeInHierarchy()) << "the missions show first";
        player.run("tap farmLogTab");
        player.wait(0.5);
        const std::string text = GameObject::find("diaryText")->getComponent<Label>()->text();
        player.run("tap close");
        return text;
    };
    FarmController::LogTab("A wolf came by in the night.");
    player.run("read");
    EXPECT_NE(diary().find("A wolf came by in the night."), std::string::npos);
    FarmController::LogTab("Flora grew up.");
    player.run("read");
    // The second opening must show the new line beside the old one, which a page filled only at
    // its first opening would fail.
    const std::string later = diary();
    EXPECT_NE(later.find("A wolf came by in the night."), std::string::npos);
    EXPECT_NE(later.find("Flora grew up."), std::string::npos);
}

/// The farm's display on the narrowest, the design and the widest shapes that the game fills.
class FarmShapeTest : public ::testing::TestWithParam<Vec2>, protected FarmOnScreen {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
    // used to build the base.
    FarmShapeTest() : FarmOnScreen(GetParam()) {}
};

TEST_P(FarmShapeTest, TheFeedBarOpensOverTheButtonBarsLeftEndAndClearOfTheZoneButtons) {
    player.run("tap feed");
    player.wait(0.5);
    const Rect bar = shownBox("feedBar");
    const Rect shop = shownBox("shop");
    EXPECT_FALSE(bar.overlaps(shownBox("zoneUp")));
    // Heights grow upwards here, so the bar's lower edge above the shop button's upper edge means
    // that the two do not overlap.
    EXPECT_GT(bar.min.y, shop.max.y);
    EXPECT_NEAR(bar.min.x, shop.min.x, 1);
    EXPECT_NO_THROW(player.run("tap zoneUp")) << "the view can move while the bar is open";
}

INSTANTIATE_TEST_SUITE_P(Shapes, FarmShapeTest, ::testing::Values(Vec2(540, 960), Vec2(720, 1280), Vec2(768, 1024)),
                         [](const ::testing::TestParamInfo<Vec2>& shape) {
                             // Gives names such as 540x960. GoogleTest takes only letters, digits
                             // and underscores in them, and each must be unique.
                             return std::to_string(int(shape.param.x)) + "x" + std::to_string(int(shape.param.y));
                         });

}  // namespace
}  // namespace ovandrel
