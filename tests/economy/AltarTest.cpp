/*
 * Follows a sheep offered at the altar, from the picker to the gems it brings. The fixture lays
 * out a farm, openPlot() shows the altar's panel, and taps step through the picker and make the
 * offering. The picker lists grown and old sheep, leaves out lambs and sick ones, and shrinks by
 * one when a sheep becomes a ghost. With no sheep to offer, the panel says so and no confirmation
 * opens.
 */
#include <gtest/gtest.h>

#include "economy/ProductionFarm.h"
#include "economy/breeding/Altar.h"
#include "economy/breeding/SheepPicker.h"
#include "engine/Transform.h"
#include "server/GameServer.h"
#include "state/Language.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

constexpr int kAltar = 4;
constexpr int kRam = 1, kEwe = 0;

class AltarTest : public testing::ProductionFarm {
protected:
    static SheepPicker& picker() { return *Altar::instance()->picker(); }
    // Stars are numbered from 0, so star2 is the third; a star that is absent counts as not shown.
    static bool starShown(int index) {
        const Transform* star = GameObject::find("ramStars")->transform().find("star" + std::to_string(index));
        return star && star->gameObject().activeInHierarchy();
    }
};

TEST_F(AltarTest, AGrownSheepOfEitherSexIsOfferedAndLeavesAsAGhost) {
    // A two-star ram, a three-star old ewe, and a lamb and a sick sheep that are never offered.
    furnish({{kAltar, "BD11"}}, {}, 5000,
            {{"AA01001", kRam, Sheep::kLamb},
             {"AB02001", kRam},
             {"AA03001", kEwe, Sheep::kOld},
             {"AD01001", kEwe, Sheep::kSick}});
    openPlot(kAltar);
    ASSERT_TRUE(shows("altarPanel"));
    ASSERT_EQ(picker().count(), 2u);
    EXPECT_TRUE(shows("ramNext"));
    // Kept to prove that two steps wrap round, and to read the sheep's status after it has left
    // the picker.
    Sheep* const first = picker().current();
    for (int step = 0; step < 2; ++step) {
        const Sheep& shown = *picker().current();
        const bool old = shown.status == Sheep::kOld;
        EXPECT_EQ(textOf("ramBreed"), old ? Language::text({shown.breedName, "old"}) : Language::text(shown.breedName));
        // The ram has two stars, the ewe three.
        EXPECT_EQ(starShown(2), old) << shown.breedName;
        EXPECT_TRUE(starShown(1));
        play("tap ramNext");
    }
    EXPECT_EQ(picker().current(), first) << "stepping wraps to the first";

    // A two-star sheep brings one grade D spirit gem, a three-star one two of grade C.
    const bool offeringRam = first->gender == kRam;
    // Chosen by the sheep in front, so the test does not depend on the picker's order.
    const std::string gem = offeringRam ? "M201D" : "M201C";
    play("tap sacrifice");
    answer(true);
    EXPECT_EQ(first->status, Sheep::kGhost);
    EXPECT_EQ(held(gem), offeringRam ? 1 : 2);
    EXPECT_TRUE(floatsSoon(Language::text({"getItem", gem})));
    ASSERT_EQ(picker().count(), 1u);
    EXPECT_NE(picker().current(), first);
    // With one sheep left there is nothing to step to.
    EXPECT_FALSE(shows("ramNext"));
}

TEST_F(AltarTest, AFarmOfLambsAndSickSheepHasNothingToOffer) {
    furnish({{kAltar, "BD11"}}, {}, 5000, {{"AA01001", kRam, Sheep::kLamb}, {"AD01001", kEwe, Sheep::kSick}});
    openPlot(kAltar);
    EXPECT_TRUE(shows("ramNone"));
    EXPECT_FALSE(shows("ramShown"));
    EXPECT_FALSE(shows("ramNext"));
    play("tap sacrifice");
    EXPECT_FALSE(ConfirmationWindow::instance()->open());
}

}  // namespace
}  // namespace ovandrel
