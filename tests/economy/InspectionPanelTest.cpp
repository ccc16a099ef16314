/*
 * Opens the inspection panel on a sheep and checks what it shows and what its buttons do. The
 * panel works on ObservePanel::subject, which must be set before it opens; a tap on the sheep does
 * this, and so does show(). Paid actions follow one path: tap the button, confirm, wait for the
 * server, then compare the sheep, the gems and sometimes the server's status. The late-reply test
 * breaks that path by removing the sheep or restarting the farm before the answer comes.
 */
#include <gtest/gtest.h>

#include "SheepTradeFarm.h"
#include "economy/sheep/ObservePanel.h"
#include "farm/look/SheepSprite.h"
#include "flow/FarmController.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/UiSprite.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

// The stars are named star0 to star4.
constexpr int kStars = 5;

class InspectionPanelTest : public testing::SheepTradeFarm {
protected:
    static bool shows(const char* name) { return GameObject::find(name) != nullptr; }
    static ObservePanel& panel() { return *ObservePanel::instance(); }
    static float bar(const char* name) { return GameObject::find(name)->getComponent<ProgressBar>()->value(); }
    // Gives the name of the portrait object now shown, or an empty string if there is none, so a
    // missing portrait fails the comparison without a crash.
    static std::string portrait() {
        const GameObject* shown = GameObject::find("portrait")->getComponent<SheepSprite>()->portrait();
        return shown ? shown->name() : "";
    }
    static float starAlpha(int i) {
        const Transform* star = GameObject::find("stars")->transform().find("star" + std::to_string(i));
        return star->gameObject().getComponent<UiSprite>()->color().a;
    }

    /// Shows the sheep in the panel, as any part of the game does that wants one shown.
    void show(Sheep& sheep) {
        // The subject is set first because the panel fills itself from it; the short wait gives
        // the panel time to do so.
        ObservePanel::subject = sheep;
        OpenPanelButton::Open(&ObservePanel::instance()->gameObject());
        player.wait(0.1);
    }
};

TEST_F(InspectionPanelTest, ATappedSheepOpensThePanelOnItAndMovesTheTutorialOn) {
    Sheep& sheep = sheepOnFarm();
    SaveData::instance().tutorialStage = 1;
    // Cleared so that the "Sheep" sound found below can only come from this tap.
    sounds.clear();
    inspect(sheep);

    EXPECT_EQ(ObservePanel::subject.get(), &sheep);
    EXPECT_EQ(textOf("sheepName"), "[000000]" + sheep.sheepName);
    EXPECT_EQ(textOf("sheepBreed"), Language::text(sheep.breedName));
    EXPECT_EQ(portrait(), sheep.breedName);
    EXPECT_FLOAT_EQ(bar("hungerBar"), sheep.hunger);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Sheep"), sounds.end());
    EXPECT_EQ(SaveData::instance().tutorialStage, 2);
    for (const char* button : {"doll", "vaccine", "sellSheep"}) EXPECT_TRUE(shows(button)) << button;
    EXPECT_FALSE(shows("fastGrowth"));
}

TEST_F(InspectionPanelTest, EachLifeStageShowsItsOwnPortraitLabelAndButtons) {
    Sheep& sheep = sheepOnFarm();
    const std::string breed = sheep.breedName;
    const std::string child = OvandarConfig::SheepCfg()[breed]["child"].asString();
    struct Stage {
        int status;
        std::string portrait;
        std::string label;
        std::vector<const char*> buttons;
    };
    // A lamb's portrait comes from its breed's "child" setting, while old sheep and ghosts use
    // portraits other than their breed's. The label is the breed's name with the stage added,
    // except for a lamb, which has a label of its own, and an adult, which has nothing added.
    const std::vector<Stage> stages = {
        {Sheep::kLamb, child, Language::text("lamb"), {"doll", "vaccine", "fastGrowth"}},
        {Sheep::kAdult, breed, Language::text(breed), {"doll", "vaccine", "sellSheep"}},
        {Sheep::kOld, "ZZ00999", Language::text(breed) + Language::text("old"), {"sellSheep"}},
        {Sheep::kSick, breed, Language::text(breed) + Language::text("sick"), {"vaccine", "sellSheep"}},
        {Sheep::kGhost, "ZZ00994", Language::text(breed) + Language::text("ghost"), {"sellSheep"}},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.status);
        sheep.status = stage.status;
        show(sheep);
        EXPECT_EQ(portrait(), stage.portrait);
        EXPECT_EQ(textOf("sheepBreed"), stage.label);
        // Each button is checked in both directions, so one left over from the stage before fails
        // too. The string_view makes the search compare text, where two plain pointers would
        // compare addresses.
        for (const char* button : {"doll", "vaccine", "fastGrowth", "sellSheep"}) {
            const bool wanted =
                std::find(stage.buttons.begin(), stage.buttons.end(), std::string_view(button)) != stage.buttons.end();
            EXPECT_EQ(shows(button), wanted) << button;
        }
    }
}

TEST_F(InspectionPanelTest, FavouriteFoodsShowWhatThePlayerHasFoundOut) {
    Sheep& sheep = sheepOnFarm();
    struct Case {
        std::vector<int> favefood;
        std::vector<int> knownfood;
        std::vector<const char*> shown;
    };
    // The two lists are matched by position, and 0 in knownfood means not yet found out.
    // Favourites 3 and 6 with known 3 and 0 show food3, then unknownFood1. A sheep with no
    // favourites shows the single mark anyFood.
    const std::vector<Case> cases = {
        {{}, {0, 0}, {"anyFood"}},
        {{3, 6}, {0, 0}, {"unknownFood0", "unknownFood1"}},
        {{3, 6}, {3, 0}, {"food3", "unknownFood1"}},
        {{5, 9}, {5, 9}, {"food5", "food9"}},
    };
    for (const Case& each : cases) {
        sheep.favefood = each.favefood;
        sheep.knownfood = each.knownfood;
        show(sheep);
        int marks = 0;
        const Transform& row = GameObject::find("faveFoods")->transform();
        for (std::size_t i = 0; i < row.childCount(); ++i) {
            const GameObject& mark = row.child(i).gameObject();
            // The row keeps marks that are switched off, so only active ones are counted. The name
            // check and the count together rule out both extra and missing marks.
            if (!mark.activeInHierarchy()) continue;
            ++marks;
            EXPECT_NE(std::find(each.shown.begin(), each.shown.end(), mark.name()), each.shown.end()) << mark.name();
        }
        EXPECT_EQ(marks, static_cast<int>(each.shown.size()));
    }
}

TEST_F(InspectionPanelTest, TheStarsLightUpOneAfterAnotherAfterAPause) {
    Sheep& sheep = sheepOnFarm();
    const int stars = sheep.star();
    ASSERT_GE(stars, 1);
    inspect(sheep);
    // After 0.3 seconds the first star is still dark. After 0.75 it has begun to light while the
    // second has not. Another 0.45 for each of the five is enough for the whole row to finish.
    player.wait(0.3);
    EXPECT_EQ(starAlpha(0), 0) << "half a second passes before the first";
    player.wait(0.45);
    EXPECT_GT(starAlpha(0), 0);
    EXPECT_EQ(starAlpha(1), 0) << "one star at a time";
    player.wait(0.45 * kStars);
    for (int i = 0; i < kStars; ++i) EXPECT_EQ(starAlpha(i), i < stars ? 1.0f : 0.0f) << i;
}

TEST_F(InspectionPanelTest, APlushIsPaidOnTheServerAndFillsHappinessToTheTop) {
    Sheep& sheep = sheepOnFarm();
    earnGems(2);
    sheep.happiness = 0.8f;
    inspect(sheep);
    play("tap doll");
    play("tap yes");
    player.wait(1);
    EXPECT_EQ(sheep.happiness, 1.0f);
    EXPECT_EQ(SaveData::instance().gem, 1);
    // The sheep's happiness jumps at once, but the bar moves towards it gradually and needs more
    // time before it can be compared.
    player.wait(5);
    EXPECT_NEAR(bar("happinessBar"), 1.0f, 0.01f) << "the bar eases up to the new happiness";
}

TEST_F(InspectionPanelTest, ASickSheepIsCuredForFiveGemsOnTheServerToo) {
    Sheep& sheep = sheepOnFarm(Sheep::kSick);
    earnGems(5);
    // A low start makes the cure visible: health goes from 0.2 to 0.7, not to the top.
    sheep.health = 0.2f;
    inspect(sheep);
    play("tap vaccine");
    EXPECT_EQ(textOf("halfDes"), Language::text("confirmCure"));
    play("tap yes");
    player.wait(1);
    EXPECT_EQ(sheep.status, Sheep::kAdult);
    EXPECT_FLOAT_EQ(sheep.health, 0.7f);
    EXPECT_EQ(SaveData::instance().gem, 0);
    EXPECT_EQ(serverStatus(sheep.sheepID), Sheep::kAdult);
    EXPECT_TRUE(shows("doll")) << "the panel shows the sheep cured";
}

TEST_F(InspectionPanelTest, GrowingUpPutsAnAdultInTheLambsPlaceUnderTheSameNameAndPet) {
    Sheep& lamb = sheepOnFarm(Sheep::kLamb);
    // Copied before the change, because the lamb's object is replaced by another and must not be
    // read afterwards. Below, only its address is compared.
    const std::string id = lamb.sheepID;
    const std::string name = lamb.sheepName;
    earnGems(10);
    inspect(lamb);
    play("tap fastGrowth");
    play("tap yes");
    player.wait(1);
    Sheep* adult = ObservePanel::subject.get();
    ASSERT_NE(adult, nullptr);
    EXPECT_NE(adult, &lamb);
    EXPECT_EQ(adult->status, Sheep::kAdult);
    EXPECT_EQ(adult->sheepID, id);
    EXPECT_EQ(adult->sheepName, name);
    EXPECT_EQ(serverStatus(id), Sheep::kAdult);
    EXPECT_TRUE(shows("sellSheep")) << "the open panel shows the adult";
}

TEST_F(InspectionPanelTest, ALateReplyReachesNoSheepThatHasLeftAndNoSceneThatIsGone) {
    Sheep& sheep = sheepOnFarm(Sheep::kSick);
    earnGems(10);
    inspect(sheep);
    play("tap vaccine");
    play("tap yes");
    // The sheep leaves between the confirmation and the reply. The 5 gems are still paid, which
    // leaves 5 of the 10 for the second half of the test.
    SheepList::RemoveSheep(sheep);
    player.wait(1);
    EXPECT_FALSE(ObservePanel::subject) << "the panel lets go of a sheep that left";
    EXPECT_EQ(SaveData::instance().gem, 5);
    play("tap close");

    Sheep& next = sheepOnFarm(Sheep::kSick);
    inspect(next);
    play("tap vaccine");
    play("tap yes");
    // Restarting takes the panel away as well, so the reply has neither a sheep nor a panel to
    // reach; instance() must then give null.
    FarmController::instance()->Restart();
    player.wait(2);
    EXPECT_FALSE(ObservePanel::subject);
    EXPECT_EQ(ObservePanel::instance(), nullptr);
}

TEST_F(InspectionPanelTest, WithTooFewGemsNothingIsPaid) {
    Sheep& lamb = sheepOnFarm(Sheep::kLamb);
    // One gem short of the 10 that growing up costs.
    earnGems(9);
    inspect(lamb);
    play("tap fastGrowth");
    play("tap yes");
    player.wait(0.5);
    EXPECT_EQ(SaveData::instance().gem, 9);
    EXPECT_EQ(lamb.status, Sheep::kLamb);
    EXPECT_FALSE(ConfirmationWindow::instance()->open()) << "growing up offers no video instead";
    // The script waits for the refusal text and throws if it does not appear, so not throwing
    // means the player was told.
    EXPECT_NO_THROW(play("until \"" + Language::text("cannotAffordGem") + "\""));
}

}  // namespace
}  // namespace ovandrel
