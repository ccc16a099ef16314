/*
 * Checks the tutorial stage by stage: which lines wait in the dialogue window, which button blinks
 * and which stage is stored. Expected lines are built from their ids through the game's own
 * language lookup, so the tests fix the order of ids and not the wording. One fixture starts
 * before the greeting, one after it with stages reached directly, and one restarts the game on the
 * same data folder. Stage, dialogue queue and blinking button are shared by the whole game, so the
 * tests read the queue to its end or stop the blinking before they go on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "farm/DoorStopper.h"
#include "farm/SnowPlacer.h"
#include "farm/TouchBackground.h"
#include "flow/tutorial/OvanderTutorial.h"
#include "flow/tutorial/ReplayButton.h"
#include "flow/tutorial/TutorialButton.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "state/TutorialSteps.h"
#include "support/NewFarm.h"
#include "ui/Label.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/DialogWindow.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

// The front entry is the line on show, and the rest follow in the order they will be read. Without
// a window the list is empty, just as it is when nothing waits.
std::vector<std::string> waitingLines() {
    std::vector<std::string> lines;
    if (const DialogWindow* window = DialogWindow::instance()) {
        for (const Dialog& line : window->dialogs()) lines.push_back(line.content);
    }
    return lines;
}

std::vector<std::string> linesOf(std::initializer_list<const char*> ids) {
    std::vector<std::string> lines;
    for (const char* id : ids) lines.push_back(Language::dialog(id, nullptr).content);
    return lines;
}

UiSprite* spriteOf(const char* name) {
    GameObject* object = GameObject::find(name);
    return object ? object->getComponent<UiSprite>() : nullptr;
}

// Reads the instance without a check, so the farm has to be open by the time this is called.
OvanderTutorial& tutorial() {
    return *OvanderTutorial::instance();
}

/// A new player who has just come to the farm, before the tutorial has said anything.
class TutorialArrivalTest : public testing::NewFarm {
protected:
    TutorialArrivalTest() : NewFarm("en", Arrival::ungreeted) { player.wait(0.1); }

    /// Turns the pages of the dialogue until `line` is the one on show.
    void readUpTo(const std::string& line) {
        // The line has to be among those waiting, because front() needs a list that is not empty.
        // The tap limit ends the loop if the dialogue stops moving on.
        for (int taps = 0; waitingLines().front() != line; ++taps) {
            ASSERT_LT(taps, 100) << "the line never came";
            play("tap 360,640");
            player.wait(0.2);
        }
        player.wait(0.1);
    }

    float cameraX() const { return TouchBackground::instance()->worldCam->transform().position().x; }
};

TEST_F(TutorialArrivalTest, ANewFarmIsShownFromEndToEndThenGreetedAndPointedAtTheShop) {
    EXPECT_EQ(GameObject::find("nameLabel"), nullptr) << "the display waits for the greeting";
    EXPECT_EQ(GameObject::find("zoneUp"), nullptr) << "nor can the view be taken away from the pan";
    EXPECT_NE(GameObject::find("nameTags"), nullptr) << "the sheep's name tags do not";

    const float start = cameraX();
    float farthestRight = start;
    // The camera ends at the left, so its farthest point to the right has to be collected on the
    // way. Sampling runs until the first line shows, which marks the end of the pan.
    while (!DialogWindow::instance()->running()) {
        EXPECT_FALSE(TouchBackground::instance()->enabled()) << "the view is not the player's during the pan";
        farthestRight = std::max(farthestRight, cameraX());
        player.wait(0.1);
    }
    EXPECT_GT(farthestRight, start + 8) << "it went along to the right end";
    EXPECT_LT(cameraX(), start - 4) << "and back past the start";
    EXPECT_TRUE(TouchBackground::instance()->left->stop) << "to the left end";
    EXPECT_TRUE(TouchBackground::instance()->enabled());

    EXPECT_EQ(waitingLines(), linesOf({"B001", "B002", "B003", "B004", "B005", "B006", "B007", "B008", "B009", "B010",
                                       "B011", "B012"}));
    // Reading stops at B011, the last but one, because the display and the blinking shop belong to
    // that line. Reading to the end would not show when they came.
    readUpTo(linesOf({"B011"}).front());
    EXPECT_NE(GameObject::find("nameLabel"), nullptr) << "shown as the player is told to tap the shop";
    EXPECT_NE(GameObject::find("zoneUp"), nullptr);
    ASSERT_NE(spriteOf("shop"), nullptr);
    EXPECT_EQ(tutorial().blinkingSprite(), spriteOf("shop"));
    // Right after the blinking starts the sprite may still be plain white, so it gets a moment to
    // take on another colour.
    player.wait(0.25);
    EXPECT_NE(spriteOf("shop")->color(), kWhite) << "the shop button blinks";
    play("read");
    EXPECT_EQ(SaveData::instance().tutorialStage, 0);
}

TEST_F(TutorialArrivalTest, APlayerWithGemsSkipsToBuildingAndIsTakenUpToThePlotsByTheBlinkingArrow) {
    // The gems are set while the view still pans, before the greeting chooses its lines. Any time
    // after the first line would be too late to take this branch, which stores stage 6 at once.
    SaveData::instance().gem = 5;
    play("until dialogLabel");
    EXPECT_EQ(SaveData::instance().tutorialStage, 6) << "stored before the first line shows";
    EXPECT_EQ(waitingLines(), linesOf({"B013", "B014", "B015", "B016", "B017", "B018", "B019", "B039", "B040", "B041",
                                       "B042", "B043"}));
    play("read");
    EXPECT_NE(GameObject::find("nameLabel"), nullptr);
    EXPECT_EQ(tutorial().blinkingSprite(), spriteOf("zoneUp"));

    // Doing what the lines say.
    play("tap zoneUp");
    // The view needs this time to travel up. The arrival is what moves the stage from 6 to 7 and
    // queues the next two lines.
    player.wait(2);
    EXPECT_FALSE(tutorial().isBlinking());
    EXPECT_EQ(SaveData::instance().tutorialStage, 7);
    EXPECT_EQ(waitingLines(), linesOf({"B044", "B045"}));
    play("read");
}

/// A new player who has been greeted; each stage is reached the way the farm reaches it.
class TutorialStageTest : public testing::NewFarm {
protected:
    static void reach(int stage) {
        // The step is made from one stage to the next, so the one before is put in place first.
        // For stage 6, 5 is stored and the step from 5 to 6 is then asked for, without playing
        // through the earlier lessons.
        SaveData::instance().tutorialStage = stage - 1;
        ASSERT_TRUE(TutorialSteps::reach(stage - 1, stage));
    }
};

TEST_F(TutorialStageTest, EachStageSaysItsLinesAndBlinksTheButtonToPressNext) {
    struct Row {
        int stage;
        std::vector<std::string> lines;
        const char* blinks;
    };
    // An empty list stands for a stage that says nothing and blinks straight away, as stage 5
    // does. A null name stands for a stage that leaves no button blinking. Stage 12 has a test of
    // its own further down, since it draws a mission too.
    const std::vector<Row> rows{
        {1, linesOf({"B020", "B021", "B022", "B023"}), nullptr},
        {3, linesOf({"B028", "B030", "B033", "B034", "B035", "B036"}), "shop"},
        {5, {}, "feed"},
        {6, linesOf({"B037", "B038", "B041", "B042", "B043"}), "zoneUp"},
        {7, linesOf({"B044", "B045"}), "buyBuilding"},
        {8, linesOf({"B046", "B047"}), nullptr},
        {10, linesOf({"B050", "B067"}), nullptr},
        {11, linesOf({"B068"}), nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("stage " + std::to_string(row.stage));
        // Clears what the row before left blinking. Stage 7 leaves buyBuilding blinking, for
        // example, and stage 8 expects nothing to blink.
        tutorial().unblink();
        reach(row.stage);
        EXPECT_EQ(waitingLines(), row.lines);
        play("read");
        // Checked after the lines are read, since the blinking may start with a line further down
        // the queue.
        EXPECT_EQ(tutorial().isBlinking(), row.blinks != nullptr);
        if (row.blinks) {
            EXPECT_EQ(tutorial().blinkingSprite(), spriteOf(row.blinks));
        }
        EXPECT_EQ(SaveData::instance().tutorialStage, row.stage);
    }
}

TEST_F(TutorialStageTest, TheFarmsOwnCharacterSpeaksTheStagesLines) {
    // The suffix is set before the stage is reached, so that its lines are looked up under ids
    // such as B020-B. It is static and not part of the save data.
    SnowPlacer::CharSuffix = "-B";
    reach(1);
    EXPECT_EQ(waitingLines(), linesOf({"B020-B", "B021-B", "B022-B", "B023-B"}));
    play("read");
}

TEST_F(TutorialStageTest, ASwipeUpAtTheBuildingLessonStopsTheBlinkingAndKeepsTheStage) {
    reach(6);
    play("read");
    ASSERT_TRUE(tutorial().isBlinking());
    // This shows a hint without a step to another stage, which is why the stage is still 6 below.
    TutorialSteps::show(OvanderTutorial::kLookUpHint);
    EXPECT_FALSE(tutorial().isBlinking());
    // Blinking tints the sprite, so stopping has to put plain white back whatever point of the
    // blink it was at.
    EXPECT_EQ(spriteOf("zoneUp")->color(), kWhite);
    EXPECT_EQ(SaveData::instance().tutorialStage, 6);
}

TEST_F(TutorialStageTest, TheLastStageSetsAFirstMissionAndAnnouncesItAfterTheClosingLines) {
    // Progress left over from before has to be cleared, or the new mission would start with 3
    // already counted.
    SaveData::instance().missionProgress = 3;
    // The mission is drawn at random. A scripted draw of 0 makes it coin1k on each run.
    Random::game().script({0.0f});
    reach(12);
    EXPECT_EQ(SaveData::instance().currentMission, OvanderMissionEnum::coin1k);
    EXPECT_EQ(SaveData::instance().missionProgress, 0);
    std::vector<std::string> expected = linesOf({"B069", "B080", "B081", "A058"});
    // These two lines have a gap to fill, first with the mission's category and then with its own
    // name, so they cannot come from linesOf.
    expected.push_back(Language::dialog("A059", Language::text("coinMission"), nullptr).content);
    expected.push_back(Language::dialog("A060", Language::text("coin1k"), nullptr).content);
    EXPECT_EQ(waitingLines(), expected);
    play("read");
    EXPECT_FALSE(DialogWindow::instance()->running()) << "nothing follows once the lines are read";
}

TEST_F(TutorialStageTest, AReplayAsksFirstAndThenOnlyShowsTheLines) {
    play("tap mission");
    // The farm is at stage 0, so the greeting is the one part that has been reached and can be
    // replayed.
    EXPECT_NE(GameObject::find("replay1"), nullptr);
    EXPECT_EQ(GameObject::find("replay2"), nullptr) << "only the parts already reached";

    play("drag replay1 360,200");
    EXPECT_FALSE(ConfirmationWindow::instance()->open()) << "a drag off the button is no tap";

    play("tap replay1");
    EXPECT_EQ(textOf("description"), Language::text("confirmReplay"));
    play("tap no");
    EXPECT_TRUE(waitingLines().empty());

    // Kept from before the replay, to compare with afterwards. In real play these same lines set
    // the shop button blinking.
    UiSprite* blinking = tutorial().blinkingSprite();
    play("tap replay1");
    play("tap yes");
    EXPECT_EQ(waitingLines(), linesOf({"B001", "B002", "B003", "B004", "B005", "B006", "B007", "B008", "B009", "B010",
                                       "B011", "B012"}));
    play("read");
    EXPECT_EQ(SaveData::instance().tutorialStage, 0);
    EXPECT_EQ(tutorial().blinkingSprite(), blinking) << "a replay runs none of the tutorial's actions";
}

TEST_F(TutorialStageTest, AReplayGoesBehindTheLinesAlreadyWaitingAndShowsEveryBranch) {
    // The four lines of stage 1 are left unread on purpose, so that the replay has something to
    // queue behind.
    reach(1);
    ReplayButton::replay(ReplayEnum::tut5);
    std::vector<std::string> expected = linesOf({"B020", "B021", "B022", "B023"});
    // Stage 8 in play says just B046 and B047 in the table above. The replay adds B048 and B049,
    // which belong to another branch.
    for (const std::string& line : linesOf({"B046", "B047", "B048", "B049"})) expected.push_back(line);
    EXPECT_EQ(waitingLines(), expected);
    play("read");
}

TEST_F(TutorialStageTest, TheMissionReplayNamesTheMissionsOwnCategory) {
    ReplayButton::replay(ReplayEnum::questlog);
    EXPECT_TRUE(waitingLines().empty()) << "no mission, nothing to tell";

    // Selling milk falls under productMission, whereas the coin1k mission above is announced under
    // coinMission. The category therefore has to come from the mission at hand.
    SaveData::instance().currentMission = OvanderMissionEnum::sellMilk10;
    ReplayButton::replay(ReplayEnum::questlog);
    EXPECT_EQ(waitingLines(),
              (std::vector<std::string>{Language::dialog("A059", Language::text("productMission"), nullptr).content,
                                        Language::dialog("A060", Language::text("sellMilk10"), nullptr).content}));
    play("read");
}

TEST_F(TutorialStageTest, ATutorialButtonRunsItsStageOnceAndOnlyAtTheStageItWaitsFor) {
    // A button is put together by hand under the panels: the sprite gives it a size to hit and the
    // touch area lets it take the tap. It waits for stage 5 and leads to stage 6.
    GameObject& object = GameObject::create("tutorialButton", GameObject::find("panels")->transform());
    object.addComponent<UiSprite>().setSize(Vec2(120));
    object.addComponent<TouchArea>();
    TutorialButton& button = object.addComponent<TutorialButton>();
    button.tutorialStage = 5;
    button.triggerEvent = 6;
    // The handle turns empty once the component is gone. That lets the test see the component
    // remove itself while the object it sat on lives on.
    const Handle<TutorialButton> handle = button;
    player.wait(0.1);

    // One stage too early the tap does nothing and, just as important, does not use the button up.
    SaveData::instance().tutorialStage = 4;
    play("tap tutorialButton");
    EXPECT_TRUE(waitingLines().empty());
    EXPECT_TRUE(handle);

    SaveData::instance().tutorialStage = 5;
    play("tap tutorialButton");
    EXPECT_EQ(waitingLines(), linesOf({"B037", "B038", "B041", "B042", "B043"}));
    play("read");
    EXPECT_FALSE(handle) << "it has done its work";
    EXPECT_NE(object.getComponent<UiSprite>(), nullptr) << "the rest of the button stays";
}

/// A player who leaves the game and comes back to it later, on the same computer.
class TutorialReturnTest : public ::testing::Test {
protected:
    void start() {
        // The old game is shut down first. Assignment alone would build the new player while the
        // old one was still running on the same data folder.
        player.reset();
        player =
            std::make_unique<ScriptPlayer>(ScriptPlayer::Options{.dataFolder = data.path().string(), .language = "en"});
    }
    std::string play(const std::string& line) { return player->run(line); }

    // Declared before the player so that it is destroyed after it: the game closes while its data
    // folder still exists.
    testing::TempFolder data;
    std::unique_ptr<ScriptPlayer> player;
};

TEST_F(TutorialReturnTest, APlayerWhoLeftDuringTheTutorialCanGoOnWithItOnComingBack) {
    start();
    play("until loginRegister");
    play("tap loginRegister");
    play("until passClose");
    play("tap passClose");
    play("until dialogLabel");

    // Gone before the greeting was read: the farm greets the player again.
    start();
    play("until loginNormal");
    play("tap loginNormal");
    play("until dialogLabel");
    // The stage was still 0 when the player left, so the login leads to the first line again.
    EXPECT_EQ(waitingLines().front(), linesOf({"B001"}).front());
    play("read");
    // Puts the player past the first sale without playing it. The wait gives the stage time to be
    // stored before the next start.
    SaveData::SetTutorialStage(3);
    player->wait(1);

    // Gone after the first sale: the display is there to go on with, and the missions panel says what is next.
    start();
    play("until loginNormal");
    play("tap loginNormal");
    play("until nameLabel");
    player->wait(1);
    play("read");  // the day's check-in
    EXPECT_EQ(SaveData::instance().tutorialStage, 3);
    play("tap mission");
    const Label* hint = GameObject::find("missionText")->getComponent<Label>();
    const std::string line = Language::dialog("B035", nullptr).content;
    // The line's text opens with the speaker's colour mark, which is cut off by its length, so the
    // hint has to contain just the words that follow it.
    EXPECT_NE(hint->text().find(line.substr(std::string_view(Dialog::kSpeakerColour).size())), std::string::npos);
}

}  // namespace
}  // namespace ovandrel
