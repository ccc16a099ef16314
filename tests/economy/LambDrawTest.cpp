/*
 * Draws lambs through the shop's sheep offers and checks what is paid, who arrives and when a draw
 * is refused. The fixture opens the shop; a draw taps an offer, confirms the question and waits a
 * second for the server's answer. Some tests then change the save directly, to set up a balance or
 * an active pair that play would take long to reach. Where captions or pools depend on that state,
 * the shop is closed first and opened again afterwards.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "economy/shops/BuySheepButton.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "farm/Sheep.h"
#include "farm/SheepList.h"
#include "farm/look/SheepTemplates.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"

namespace ovandrel::testing {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

class LambDrawTest : public ShopFixture {
protected:
    LambDrawTest() { play("tap shop"); }

    // The offer must exist in the scene, since the result of the search is dereferenced unchecked.
    static BuySheepButton& offer(const char* name) { return *GameObject::find(name)->getComponent<BuySheepButton>(); }

    void draw(const char* name) {
        play(std::string("tap ") + name);
        ASSERT_TRUE(asking());
        play("tap yes");
        player.wait(1);
    }

    // Gives null both for an empty farm and when the newest entry is not a Sheep, so callers
    // assert before using it.
    static const Sheep* lastSheep() {
        const auto& sheep = save().Sheeps;
        return sheep.empty() ? nullptr : dynamic_cast<const Sheep*>(sheep.back().get());
    }
};

TEST_F(LambDrawTest, ALambDrawnWithCoinsWalksOntoTheFarmAndMovesTheTutorialOn) {
    ASSERT_EQ(save().tutorialStage, 0);
    draw("drawCoin");
    EXPECT_EQ(save().coin, 1000 - 400);
    ASSERT_EQ(save().Sheeps.size(), 1u);
    const Sheep* lamb = lastSheep();
    ASSERT_NE(lamb, nullptr);
    // The server's record of the pet it handed out is the reference for the lamb's id and breed,
    // as the draw itself is random.
    const MorVaneLogin::Pet pet = GameServer::LastPet();
    EXPECT_EQ(lamb->sheepID, std::to_string(pet.id));
    EXPECT_EQ(lamb->breedName, pet.type);
    EXPECT_EQ(lamb->status, Sheep::kLamb);
    EXPECT_EQ(save().tutorialStage, 1);
    EXPECT_FALSE(busy());
    EXPECT_NE(player.run("list").find("\"sheep" + lamb->sheepID + "\""), std::string::npos)
        << "the lamb shows on the farm";

    const Vec3 before = lamb->transform().position();
    player.wait(15);
    EXPECT_NE(lamb->transform().position(), before) << "the lamb walks";
}

TEST_F(LambDrawTest, ATicketIsSpentInPlaceOfCoinsButTheDearOfferNeverTakesOne) {
    // The ticket arrives while the shop is closed, so the captions below are those of a shop
    // opened with a ticket in hand.
    play("tap close");
    give(InGameCurrency::tickC, 1, "tickC");
    play("tap shop");
    EXPECT_EQ(offer("drawCoin").myLabel->text(), Language::text("useTicket"));
    EXPECT_EQ(offer("drawCoin").couponCount->text(), Language::text("tickC") + "：1");
    EXPECT_EQ(offer("drawPremium").myLabel->text(), Language::text("buy"));
    EXPECT_FALSE(offer("drawPremium").useTicket());

    // A handle is kept so that the very same button is read after the draw, without reopening the
    // shop. It is tested for being alive before it is used.
    const Handle<BuySheepButton> cheap = offer("drawCoin");
    draw("drawCoin");
    EXPECT_EQ(save().coin, 1000) << "the coins are untouched";
    EXPECT_EQ(save().ticketC, 0);
    EXPECT_EQ(save().Sheeps.size(), 1u);
    ASSERT_TRUE(cheap);
    EXPECT_EQ(cheap->myLabel->text(), Language::text("buy")) << "the caption follows the ticket balance";
    EXPECT_EQ(cheap->couponCount->text(), "");
}

TEST_F(LambDrawTest, AFullRanchOrAnEmptyPurseAsksNothing) {
    // One coin below the price of 400, the closest balance that must still be refused.
    save().coin = 399;
    play("tap drawCoin");
    EXPECT_TRUE(floating(Language::text("cannotAfford")));
    play("tap drawGem");
    EXPECT_TRUE(floating(Language::text("cannotAffordGem")));
    EXPECT_FALSE(asking());

    // With coins and a ticket both at hand, only the lack of room can refuse the draw that
    // follows.
    save().coin = 1000;
    save().ticketC = 1;
    play("tap close");
    // Fills the ranch to exactly its capacity; ids count up from 900 so that no two sheep share
    // one.
    for (int id = 900; id < 900 + Sheep::kRanchCapacity; ++id) {
        GameObject* made = Templates::instantiate(std::string(SheepTemplates::kSheep) + "AA01001L", {6, -10, 0});
        SheepList::AddSheep(*made->getComponent<Sheep>(), id);
    }
    play("tap shop");
    play("tap drawCoin");
    EXPECT_TRUE(floating(Language::text("tooManySheep"))) << "a ticket buys no room";
    EXPECT_FALSE(asking());
}

TEST_F(LambDrawTest, ARefusedDrawTakesNothingAndLetsGoOfTheScreen) {
    // The game's own balance check passes on this figure and the question appears, so the refusal
    // comes from the server after the request is sent.
    save().gem = 100;  // the server holds none
    draw("drawGem");
    EXPECT_EQ(save().gem, 100);
    EXPECT_TRUE(save().Sheeps.empty());
    EXPECT_FALSE(busy());
    // The tap would throw if a loading cover were left over the shop after the refusal.
    EXPECT_NO_THROW(play("tap drawCoin")) << "nothing covers the shop";
}

TEST_F(LambDrawTest, TheGemOfferOpensThePoolOfTheActivePairAndEveryDrawNamesTheCharacter) {
    struct Case {
        const char* pot;
        const char* tree;
        int pool;
        bool firstMarker;
        bool secondMarker;
    };
    // A special pool needs both halves of its pair: POT02 with TREE03 opens pool 2 and POT03 with
    // TREE04 opens pool 3. The mixed pair POT03 with TREE03 falls back to pool 1, as does having
    // nothing active, and neither lights a marker.
    const Case cases[] = {{"POT02", "TREE03", 2, true, false},
                          {"POT03", "TREE04", 3, false, true},
                          {"POT03", "TREE03", 1, false, false},
                          {"", "", 1, false, false}};
    play("tap close");
    for (const Case& each : cases) {
        save().activePot = each.pot;
        save().activeTree = each.tree;
        play("tap shop");
        EXPECT_EQ(offer("drawGem").pool(), each.pool) << each.pot << " " << each.tree;
        // The coin offer stays on pool 1 whichever pair is active.
        EXPECT_EQ(offer("drawCoin").pool(), 1);
        EXPECT_EQ(offer("drawGem").extra[0]->activeSelf(), each.firstMarker);
        EXPECT_EQ(offer("drawGem").extra[1]->activeSelf(), each.secondMarker);
        play("tap close");
    }
    EXPECT_EQ(BuySheepButton::extraIds(), std::vector<int>{11});
    // Naming a character adds its id 7 after the 11 that is there already; the comparison covers
    // the order as well.
    save().activeCharacter = "CHAR_ED";
    EXPECT_EQ(BuySheepButton::extraIds(), (std::vector<int>{11, 7}));
}

}  // namespace
}  // namespace ovandrel::testing
