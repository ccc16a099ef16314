/*
 * Takes a pair of sheep through the breeding room: choosing, paying, waiting and collecting. The
 * two pickers hold the pair, whose ranks set the price; breeding gives both parents a status that
 * names their room, which takes them out of another room's pickers. Once the time has run,
 * collecting returns them as adults and may add a lamb. The tests drive this by taps on the panel,
 * then check the save, the server's build list and the texts shown.
 */
#include <gtest/gtest.h>

#include <functional>

#include "economy/ProductionFarm.h"
#include "economy/breeding/BreedingRoom.h"
#include "economy/breeding/SheepPicker.h"
#include "farm/SheepEvents.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

// Positions in the build list, not ids: roomId() turns one into the id that a parent's status is
// built from.
constexpr int kRoom = 3, kSecondRoom = 4;
constexpr int kRam = 1, kEwe = 0;
// Rams of ranks 3 and 6, ewes of ranks 4 and 7, and a lamb that is not offered.
const std::vector<testing::ProductionFarm::Pet> kFlock{
    {"AB02001", kRam}, {"AA04001", kRam}, {"AA03001", kEwe}, {"AC04001", kEwe}, {"AA01001", kRam, Sheep::kLamb}};

class BreedingRoomTest : public testing::ProductionFarm {
protected:
    void furnishRoom(std::vector<Pet> pets = kFlock) {
        furnish({{kRoom, "BD10"}, {kSecondRoom, "BD10"}}, {}, 5000, pets);
    }
    static BreedingRoom& room() { return *BreedingRoom::instance(); }
    static SheepPicker& side(const char* name) {
        return *GameObject::find(std::string(name) + "Picker")->getComponent<SheepPicker>();
    }
    static int roomId(int position) { return GameServer::BuildList()[static_cast<std::size_t>(position)].id; }
    void breedPair() {
        play("tap breed");
        answer(true);
    }
};

TEST_F(BreedingRoomTest, ThePriceFollowsTheRanksOfThePairAsTheyAreStepped) {
    furnishRoom();
    openPlot(kRoom);
    ASSERT_TRUE(shows("breedingPanel"));
    EXPECT_EQ(side("ram").count(), 2u) << "the lamb is not offered";
    EXPECT_TRUE(shows("ramNext"));
    EXPECT_TRUE(shows("eweNext"));
    EXPECT_EQ(textOf("duration"), Language::duration(BreedingRoom::kBreedingSeconds));
    const struct {
        const char* step;
        const char* price;
    } steps[] = {{nullptr, "700"}, {"ramNext", "1,000"}, {"eweNext", "1,300"}, {"eweNext", "1,000"}};
    // The price is 100 coins for each rank of the pair: 3 + 4 gives 700, then ram 6 gives 1,000
    // and ewe 7 gives 1,300. Stepping the ewe again wraps to rank 4 and so back to 1,000.
    for (const auto& each : steps) {
        if (each.step) play(std::string("tap ") + each.step);
        EXPECT_EQ(textOf("price"), each.price) << (each.step ? each.step : "at first");
    }
}

TEST_F(BreedingRoomTest, APairBreedsThroughARestartAndTheRoomGivesItsParentsBack) {
    furnishRoom();
    int inspected = 0;
    const int coins = SaveData::instance().coin;
    openPlot(kRoom);
    play("tap ramNext");
    // Ids are kept rather than pointers, so sheepOf() can look the parents up afresh after the
    // restart.
    const int ram = std::stoi(side("ram").current()->sheepID);
    const int ewe = std::stoi(side("ewe").current()->sheepID);
    breedPair();
    EXPECT_EQ(SaveData::instance().coin, coins - 1000);
    // The status is the room's id plus an offset, which ties a parent to the room it is away in.
    EXPECT_EQ(sheepOf(ram)->status, roomId(kRoom) + BreedingRoom::kAwayInRoom);
    EXPECT_EQ(sheepOf(ewe)->status, roomId(kRoom) + BreedingRoom::kAwayInRoom);
    EXPECT_TRUE(shows("collect"));
    EXPECT_FALSE(shows("breed"));

    comeBack(BreedingRoom::kBreedingSeconds);
    SheepEvents::inspect.connect([&inspected](Sheep&) { ++inspected; });
    openPlot(kRoom);
    EXPECT_EQ(side("ram").count(), 1u) << "only the parents in the room are listed";
    EXPECT_EQ(side("ewe").count(), 1u);
    EXPECT_EQ(textOf("breedStatus"), Language::text("breedComplete"));
    const std::size_t flock = flockSize();
    play("tap collect");
    wait(1);
    EXPECT_EQ(sheepOf(ram)->status, Sheep::kAdult);
    EXPECT_EQ(sheepOf(ewe)->status, Sheep::kAdult);
    // Breeding may succeed or fail, so the test takes the server's last pet as the outcome and
    // checks the branch that came up. An id of 0 or less means that no lamb was born.
    if (GameServer::LastPet().id > 0) {
        EXPECT_TRUE(floatsSoon(Language::text("breedSuccess")));
        EXPECT_EQ(flockSize(), flock + 1);
        ASSERT_NE(sheepOf(GameServer::LastPet().id), nullptr);
        EXPECT_EQ(sheepOf(GameServer::LastPet().id)->status, Sheep::kLamb);
        EXPECT_EQ(inspected, 1) << "the new lamb is shown";
    } else {
        EXPECT_TRUE(floatsSoon(Language::text("breedFail")));
        EXPECT_EQ(side("ram").count(), 2u) << "the room offers the adults again";
        EXPECT_TRUE(shows("breed"));
    }
}

TEST_F(BreedingRoomTest, ThePairChosenIsThePairThatComesBackWhenThePanelStaysOpen) {
    furnishRoom();
    openPlot(kRoom);
    play("tap ramNext");
    play("tap eweNext");
    const int ram = std::stoi(side("ram").current()->sheepID);
    const int ewe = std::stoi(side("ewe").current()->sheepID);
    breedPair();
    play("tap collect");
    EXPECT_FALSE(Loading::instance()->showing()) << "collecting while the time runs sends nothing";
    passTime(BreedingRoom::kBreedingSeconds);
    EXPECT_EQ(textOf("breedStatus"), Language::text("breedComplete"));
    play("tap collect");
    wait(1);
    EXPECT_EQ(sheepOf(ram)->status, Sheep::kAdult);
    EXPECT_EQ(sheepOf(ewe)->status, Sheep::kAdult);
    EXPECT_EQ(GameServer::BuildList()[kRoom].task, 0);
}

TEST_F(BreedingRoomTest, AFullRanchThenTheCoinsThenTheCurseRefuseABreeding) {
    std::vector<Pet> crowd = kFlock;
    // Five lambs bring the flock of five to ten, a number at which the ranch counts as full.
    for (int i = 0; i < 5; ++i) crowd.push_back({"AA01001", kEwe, Sheep::kLamb});
    furnishRoom(crowd);
    ASSERT_EQ(flockSize(), 10u);
    struct Refusal {
        const char* what;
        std::function<void()> arrange;
        const char* text;
    };
    // The cases build on one another: what one arrange() sets stays in force for the next, so
    // their order matters.
    const Refusal refusals[] = {
        {"ten sheep on the ranch, though the pair can be paid", [] {}, "tooManySheep"},
        {"a cursed farm that cannot pay",
         [] {
             // Moving one sheep to zone 1 leaves nine on the ranch, which gets past the first
             // refusal. The curse and the empty purse are set together to prove that the coins are
             // checked before the curse.
             SaveData::instance().Sheeps.back()->zone = 1;
             SaveData::instance().curse = 1;
             SaveData::instance().coin = 0;
         },
         "cannotAfford"},
        {"a cursed farm that can pay", [] { SaveData::instance().coin = 5000; }, "wantNotBreed"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        refusal.arrange();
        openPlot(kRoom);
        play("tap breed");
        EXPECT_TRUE(floatsSoon(Language::text(refusal.text))) << ::testing::PrintToString(floating());
        EXPECT_FALSE(ConfirmationWindow::instance()->open());
        play("tap close");
    }
    // A task of 0 marks an idle room, so none of the refused taps started a breeding.
    EXPECT_EQ(GameServer::BuildList()[kRoom].task, 0);
}

TEST_F(BreedingRoomTest, AnIdleRoomShownAfterABusyOneOffersItsAdults) {
    furnishRoom();
    openPlot(kRoom);
    breedPair();
    play("tap close");

    openPlot(kSecondRoom);
    // Two seconds give a countdown left over from the first room the time to show itself.
    wait(2);
    EXPECT_FALSE(room().countingDown());
    EXPECT_EQ(textOf("breedStatus"), "");
    EXPECT_TRUE(shows("breed"));
    EXPECT_FALSE(shows("collect"));
    EXPECT_EQ(side("ram").count(), 1u) << "the parents are away in the other room";
}

}  // namespace
}  // namespace ovandrel
