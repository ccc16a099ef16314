/*
 * Opens the gallery of breeds and checks which slots are unlocked, used and visible. A breed is
 * unlocked by a sale recorded on the server, so a test sells first and opens the gallery
 * afterwards. The slots are shared by the star tabs: changing tab gives them other breeds and
 * hides the ones left over. Scrolling decides whether a slot's portrait is faded in.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/gallery/GalleryPanel.h"
#include "economy/gallery/GallerySheep.h"
#include "engine/GameObject.h"
#include "farm/look/SheepSprite.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"
#include "support/NewFarm.h"
#include "ui/Panel.h"
#include "ui/Tooltip.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

class GalleryTest : public testing::NewFarm {
protected:
    static GalleryPanel& gallery() { return *GameObject::find("galleryPanel")->getComponent<GalleryPanel>(); }
    static GallerySheep& slot(int i) { return *gallery().sheeps[static_cast<std::size_t>(i)]; }
    static Vec2 clipOffset() { return GameObject::find("breedList")->getComponent<Panel>()->clipOffset(); }

    // The sale goes straight to the server and its reply is ignored; the wait lets it be recorded
    // before the gallery asks.
    void sell(const std::string& breed) {
        GameServer::galleryQuery(breed, [](auto, auto) {});
        player.wait(0.5);
    }
    // Drags about the height 600, so scroll(400) runs from 400 to 800 and a negative value runs
    // the other way. The two seconds let the list come to rest.
    void scroll(int up) {
        play("drag 360," + std::to_string(600 - up / 2) + " 360," + std::to_string(600 + up / 2));
        player.wait(2);
    }
};

TEST_F(GalleryTest, ASoldBreedShowsInColourWithItsCountAndAnUnsoldOneStaysASilhouette) {
    const auto& oneStar = OvandarConfig::BreedList()[0];
    sell(oneStar[0]);
    play("tap gallery");
    player.wait(0.5);
    EXPECT_TRUE(slot(0).unlocked);
    // Both slots hold a portrait, and only the tint differs: white leaves its colours as they are,
    // black turns it into a silhouette.
    EXPECT_EQ(slot(0).sheep->colour(), kWhite);
    EXPECT_FALSE(slot(1).unlocked);
    EXPECT_EQ(slot(1).sheep->colour(), kBlack);
    ASSERT_TRUE(slot(1).sheep->portrait()) << "a locked breed still shows its shape";

    play("tap breed0");
    EXPECT_EQ(Tooltip::shownText(), Language::text(oneStar[0]) + "\n" + Language::text("sold") + "1");
    play("tap breed1");
    EXPECT_FALSE(Tooltip::showing()) << "a silhouette tells nothing";
    play("tap breed0");
    play("tap close");
    EXPECT_FALSE(Tooltip::showing()) << "the tooltip goes with the gallery";
}

TEST_F(GalleryTest, ATabShowsItsOwnBreedsFromTheTopAndHidesTheSpareSlots) {
    play("tap gallery");
    player.wait(0.5);
    scroll(400);
    // The list must really have moved, or the check for the top at the end would prove nothing.
    ASSERT_NE(clipOffset(), Vec2(0));
    play("tap star5");
    player.wait(0.5);
    const auto& fiveStars = OvandarConfig::BreedList()[4];
    // Walks through the full set of slots, since those beyond the tab's breeds must be switched
    // off and not keep a breed from the tab before.
    for (int i = 0; i < GalleryPanel::kSlots; ++i) {
        const bool used = i < static_cast<int>(fiveStars.size());
        EXPECT_EQ(slot(i).gameObject().activeSelf(), used) << "slot " << i;
        if (used) {
            EXPECT_EQ(slot(i).breed, fiveStars[static_cast<std::size_t>(i)]);
        }
    }
    EXPECT_EQ(clipOffset(), Vec2(0)) << "a new tab starts at the top";
}

TEST_F(GalleryTest, ASlotFadesOutWhileItIsScrolledPartlyOutOfView) {
    play("tap gallery");
    player.wait(1);
    const int last = static_cast<int>(OvandarConfig::BreedList()[0].size()) - 1;
    EXPECT_TRUE(slot(0).isVisible);
    EXPECT_FALSE(slot(last).isVisible) << "the last slot lies below the view";
    // One drag may not reach the end of the list, so three are made in each direction.
    for (int i = 0; i < 3; ++i) scroll(400);
    EXPECT_FALSE(slot(0).isVisible);
    EXPECT_TRUE(slot(last).isVisible);
    // front() needs at least one sprite, so an empty portrait stops the test here.
    ASSERT_FALSE(slot(0).sheep->portraitSprites().empty());
    EXPECT_EQ(slot(0).sheep->portraitSprites().front()->color().a, 0) << "faded out";
    for (int i = 0; i < 3; ++i) scroll(-400);
    EXPECT_TRUE(slot(0).isVisible);
    EXPECT_GT(slot(0).sheep->portraitSprites().front()->color().a, 0);
}

}  // namespace
}  // namespace ovandrel
