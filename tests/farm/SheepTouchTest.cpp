/*
 * Plays out presses on a sheep: a tap opens the inspection, while a hold pets, milks or shears,
 * depending on what is due and which tool is free. Tests press at the sheep's place on the screen
 * and let time pass, since the actions run over seconds and a release during one waits for its
 * end. The tools are one shared set, so a sheep being handled changes what the next one can get.
 */
#include <gtest/gtest.h>

#include "SheepFixture.h"
#include "engine/Sprite.h"
#include "farm/look/Puppet.h"
#include "state/TutorialSteps.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;

/// A farm that has run past the inspection pause of its first second.
class SheepTouchTest : public SheepFixture {
protected:
    SheepTouchTest() { play(1.5); }

    // Aims 0.8 above the position, so the press lands on the sheep's body.
    void pressOn(Sheep& subject) { press(screenOf(subject.transform().position() + Vec3(0, 0.8f, 0))); }

    /// Holds the sheep past the inspection and lets go once its action has ended.
    void longPress(Sheep& subject) {
        pressOn(subject);
        // The extra 0.05 seconds let the hold take effect while the finger is still down;
        // releasing earlier would make it a tap.
        play(Sheep::kInspectDelay + 0.05);
        release();
    }

    SheepTools& tools = SheepTools::shared();
};

TEST_F(SheepTouchTest, ATapOpensTheInspectionSixTenthsOfASecondAfterThePress) {
    Sheep& subject = listed(1);
    play(0.1);
    pressOn(subject);
    play(0.2);
    release();
    EXPECT_EQ(inspected, 0);
    EXPECT_FALSE(subject.isPicked());
    // With the 0.2 seconds of the press this makes 0.6. The delay counts from the press, not from
    // the release.
    play(0.4);
    EXPECT_EQ(inspected, 1);
}

TEST_F(SheepTouchTest, ADragIsNeverATapAndTwoTapsWithinASecondOpenOnePanel) {
    Sheep& first = listed(1, Sheep::kAdult, {-4, 0, 0});
    Sheep& second = listed(2, Sheep::kAdult, {4, 0, 0});
    play(0.1);
    drag(screenOf({-4, 0.8f, 0}), screenOf({-3, 0.8f, 0}), 3);
    release();
    // Longer than the delay of a tap, so an inspection wrongly set off by the drag would have
    // shown.
    play(1);
    EXPECT_EQ(inspected, 0);

    pressOn(first);
    release();
    // The second tap comes 0.3 seconds after the first and falls into the pause in which no other
    // panel opens.
    play(0.3);
    pressOn(second);
    release();
    play(1);
    EXPECT_EQ(inspected, 1);
}

TEST_F(SheepTouchTest, ALongPressPetsALambAndOnlyTheFirstThreePettingsBetweenMealsCount) {
    Sheep& lamb = listed(1, Sheep::kLamb);
    play(0.1);
    const float care = lamb.health + lamb.happiness;
    longPress(lamb);
    EXPECT_TRUE(lamb.isBusy());
    EXPECT_TRUE(lamb.isPicked()) << "the release waits for the petting";
    // Petting may take the comb or the hand, so either will do.
    EXPECT_TRUE(tools.petComb->activeSelf() || tools.petHand->activeSelf());
    EXPECT_EQ(lamb.petted, 1);
    // The sum is compared, so it does not matter how the 0.05 is shared between health and
    // happiness.
    EXPECT_NEAR(lamb.health + lamb.happiness, care + 0.05f, 1e-5f);
    play(2.5);
    EXPECT_FALSE(lamb.isBusy());
    EXPECT_FALSE(lamb.isPicked());
    EXPECT_FALSE(tools.petComb->activeSelf() || tools.petHand->activeSelf());

    // Stands for three pettings since the last meal. The fourth is still counted but adds nothing,
    // so the care is compared exactly.
    lamb.petted = 3;
    const float before = lamb.health + lamb.happiness;
    play(1);
    longPress(lamb);
    EXPECT_EQ(lamb.petted, 4);
    EXPECT_EQ(lamb.walker.emo->current(), EmoState::sad);
    EXPECT_EQ(lamb.health + lamb.happiness, before);
}

TEST_F(SheepTouchTest, ALongPressOpensTheInspectionWhenNoToolIsFreeOrTheSheepIsPastHandling) {
    Sheep& lamb = listed(1, Sheep::kLamb, {-4, 0, 0});
    Sheep& old = listed(2, Sheep::kOld, {4, 0, 0});
    play(0.1);
    // An active tool counts as in use. With both taken, the hold has nothing to pet with and falls
    // back to the inspection.
    tools.petComb->setActive(true);
    tools.petHand->setActive(true);
    longPress(lamb);
    EXPECT_EQ(inspected, 1);
    EXPECT_FALSE(lamb.isBusy());
    play(1);
    longPress(old);
    EXPECT_EQ(inspected, 2);
    EXPECT_FALSE(old.isBusy());
}

TEST_F(SheepTouchTest, WithoutTheExtraItemsOneEweIsMilkedAtATimeAndTheNextIsPetted) {
    EXPECT_TRUE(Sheep::MilkReady());
    Sheep& first = listed(1, Sheep::kAdult, {-4, 0, 0});
    Sheep& second = listed(2, Sheep::kAdult, {4, 0, 0});
    for (Sheep* ewe : {&first, &second}) {
        // Wool is due in a day and milk right now, so milking is the one harvest on offer.
        ewe->wooltime = GameServer::ServerTime().addDays(1);
        ewe->milktime = GameServer::ServerTime();
    }
    play(0.1);
    longPress(first);
    EXPECT_TRUE(tools.milk->activeSelf());
    EXPECT_FALSE(Sheep::MilkReady());
    play(1);
    longPress(second);
    // The second set of milking tools needs an extra item. Without it the ewe is petted, though
    // her milk is due.
    EXPECT_FALSE(tools.milk2->activeSelf());
    EXPECT_TRUE(tools.petComb->activeSelf() || tools.petHand->activeSelf());
}

TEST_F(SheepTouchTest, ADueEweIsMilkedWithAProvisionalCooldownUntilTheReplySaysBetter) {
    Sheep& ewe = listed(1);
    ewe.gender = 0;
    ewe.wooltime = GameServer::ServerTime().addDays(1);
    ewe.milktime = GameServer::ServerTime();
    play(0.1);
    longPress(ewe);
    EXPECT_TRUE(tools.milk->activeSelf());
    EXPECT_TRUE(ewe.isBusy());
    play(2.05);
    // The cooldown is set while the milking still runs, before a reply has come; 7190 seconds is
    // just under two hours.
    EXPECT_GT(ewe.milktime, GameServer::ServerTime().addSeconds(7190));
    play(0.5);
    EXPECT_FALSE(tools.milk->activeSelf());
    EXPECT_FALSE(ewe.isBusy());

    ewe.OnMilk("refused", std::nullopt);
    EXPECT_GT(ewe.milktime, GameServer::ServerTime().addSeconds(7000)) << "a refusal keeps the provisional cooldown";
    // The first argument is an error and the second the reply. A reply's cooldown replaces the
    // provisional one and counts from now, so about 600 seconds remain.
    ewe.OnMilk(std::nullopt, R"({"cooldown": 600, "item": "milk", "count": 0, "xp": 0})");
    EXPECT_NEAR(ewe.milktime.secondsSince(GameServer::ServerTime()), 600, 1);
}

TEST_F(SheepTouchTest, AHarvestWaitsForAFreeToolAndTheWarehouseAfterTheTutorial) {
    Sheep& ewe = listed(1);
    ewe.gender = 0;
    ewe.wooltime = GameServer::ServerTime().addDays(1);
    ewe.milktime = GameServer::ServerTime();
    SaveData::instance().tutorialStage = 12;
    SheepEvents::warehouseFull = [] { return true; };
    play(0.1);
    longPress(ewe);
    EXPECT_FALSE(tools.milk->activeSelf());
    EXPECT_TRUE(tools.petHand->activeSelf()) << "a full warehouse pets with the hand";
}

TEST_F(SheepTouchTest, ShearingSwapsTheLookForTheShornOneAndFadesBack) {
    Sheep& ram = listed(1);
    ram.gender = 1;
    ram.wooltime = GameServer::ServerTime();
    SaveData::instance().tutorialStage = 9;
    int reached = 0;
    TutorialSteps::run.connect([&reached](int stage) { reached = stage; });
    play(0.1);
    longPress(ram);
    EXPECT_TRUE(tools.woolShear->activeSelf());
    play(2.6);
    // Kept in a variable so that the same sprites can be checked again after the fade. During the
    // shearing they are invisible and the shorn look stands in for them.
    const auto own = ram.walker.puppet->sprites();
    EXPECT_EQ(own.front()->color.a, 0);
    play(1.5);
    EXPECT_FALSE(tools.woolShear->activeSelf());
    EXPECT_GT(ram.wooltime, GameServer::ServerTime().addSeconds(7000));
    play(1.5);
    EXPECT_FALSE(ram.isBusy());
    EXPECT_EQ(own.front()->color.a, 1);
    // The shearing itself moves the tutorial from 9 to 10, both in the saved state and for the
    // listeners.
    EXPECT_EQ(reached, 10);
    EXPECT_EQ(SaveData::instance().tutorialStage, 10);
    // The listener refers to the local `reached`, so it must not outlive the test.
    TutorialSteps::run.clear();
}

}  // namespace
}  // namespace ovandrel
