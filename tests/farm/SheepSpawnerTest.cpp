/*
 * Runs the farm's start-up pass, which turns the server's pets and the saved care records into
 * sheep, one a frame, and then settles events, items, missions and the save. Pets, records, items
 * and events have to be in place before the spawner's first frame, because the pass begins there.
 * The spawner reports through static callbacks, which the fixture points at its own members and
 * clears again. Later tests replace the spawner to run the pass once more on the same saved state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheepFixture.h"
#include "engine/Templates.h"
#include "farm/FeedBar.h"
#include "farm/spawner/SheepSpawner.h"
#include "state/SaveData.h"
#include "ui/TouchArea.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using MorVaneLogin::Pet;

/// The farm's start-up object in the middle of the fixture's ground, with bare item templates, the farm log kept
/// as its keys, and server pets and care records put in place before it starts.
class SheepSpawnerTest : public SheepFixture {
protected:
    SheepSpawnerTest() {
        // Drops the present state, so that instance() begins a new one; the time stamp has to be
        // set after this. With the stamp at now, no time away is charged.
        SaveData::Release();
        SaveData::instance().timeStamp = GameServer::ServerTime();
        for (const char* name : {"food", "doll", "dog", "cleaner", "devil"}) {
            // The templates add nothing to their object, so a test that wants to find an item
            // registers the path again with one that names it.
            Templates::add(std::string(SheepSpawner::kItemPath) + name, [](GameObject&) {});
        }
        // These static callbacks capture this fixture, so the destructor has to clear them, or a
        // later pass would call into a destroyed object.
        SheepSpawner::farmLog = [this](const std::string& text) { lines.push_back(text); };
        SheepSpawner::remindPlayer = [this] { ++reminded; };
    }
    ~SheepSpawnerTest() override {
        SheepSpawner::farmLog = nullptr;
        SheepSpawner::remindPlayer = nullptr;
        SheepSpawner::newMission = nullptr;
    }

    void pet(int id, int status = Sheep::kAdult, std::string type = std::string(kBreed)) {
        Pet made;
        made.id = id;
        made.type = std::move(type);
        made.status = status;
        GameServer::PetList().push_back(made);
    }

    /// A care record of a sheep born `minutesAgo` before the server's now.
    static void keep(int id, double minutesAgo) {
        Json records = SaveData::instance().saveJSON["sheepData"];
        if (!records.isObject()) {
            records = Json::object();
            SaveData::instance().saveJSON.set("sheepData", records);
        }
        Json fields = Json::object();
        fields.set("sheepName", "Mia" + std::to_string(id));
        fields.set("health", 1.0f);
        fields.set("happiness", 0.4f);
        // Fed at the server's now, so no hunger has built up by the start.
        fields.set("feedtime", GameServer::ServerTime().format(DateTime::kSaveFormat));
        fields.set("birthtime", GameServer::ServerTime().addMinutes(-minutesAgo).format(DateTime::kSaveFormat));
        records.set(std::to_string(id), fields);
    }

    SheepSpawner& start() {
        GameObject& object = GameObject::create("SheepSpawner");
        spawner = &object.addComponent<SheepSpawner>();
        // Without a radius the points of spawnPoint() can be compared exactly.
        spawner->spawnRadius = 0;
        // The spawner starts in this frame, which already spawns the first pet.
        frame();
        return *spawner;
    }

    // Gives null both when no object has the name and when the object found is no sheep, so
    // callers assert before they use it.
    static Sheep* sheepCalled(const std::string& name) {
        GameObject* object = GameObject::find(name);
        return object ? object->getComponent<Sheep>() : nullptr;
    }

    SheepSpawner* spawner = nullptr;
    std::vector<std::string> lines;
    int reminded = 0;
};

TEST_F(SheepSpawnerTest, ThePassSpawnsOnePetAFrameAndSavesAFrameAfterTheLast) {
    for (int id : {4, 5, 6}) {
        pet(id);
        keep(id, 10);
    }
    // Traced for three pets: this frame spawns the first, the next two frames one each, and the
    // fourth ends the pass. That is why spawned() is still false with all three sheep present.
    SheepSpawner& subject = start();
    EXPECT_EQ(subject.sheeps.size(), 1u) << "the first in the frame the pass starts";
    EXPECT_EQ(lines, (std::vector<std::string>{"welcomeBack"}));

    // A save now keeps the records of the two sheep still to come.
    SaveData::save();
    const Json early = Json::parse(*services.preferences.get("data"));
    // Sheep 6 is the last to come. Its record survives a save made while just the first sheep
    // exists.
    EXPECT_EQ(early["sheepData"]["6"]["sheepName"].asString(), "Mia6");

    frame();
    frame();
    EXPECT_EQ(subject.sheeps.size(), 3u);
    EXPECT_FALSE(subject.spawned());
    frame();
    EXPECT_TRUE(subject.spawned());
    EXPECT_EQ(reminded, 1);
    for (int id : {4, 5, 6}) {
        const Sheep* sheep = sheepCalled("sheep" + std::to_string(id));
        ASSERT_NE(sheep, nullptr) << "a script taps a sheep by its pet id";
        EXPECT_EQ(sheep->sheepName, "Mia" + std::to_string(id));
    }
    EXPECT_EQ(Json::parse(*services.preferences.get("data"))["sheepData"].size(), 3u);
}

TEST_F(SheepSpawnerTest, AGrownLambIsSpawnedAsAnAdultAndAPetWithoutARecordAsTheServerHasIt) {
    pet(1, Sheep::kLamb);
    keep(1, 400);  // past the breed's 360 minutes
    pet(2, Sheep::kLamb);
    int grown = 0;
    // The event is static and the listener refers to a local variable, so it is cleared again
    // before the test ends.
    SheepEvents::lambGrown.connect([&grown] { ++grown; });
    // Scripted before the start, as the draws are made during the pass.
    Random::game().script({0.5f, 1});  // healthy, not evolved
    start();
    play(0.1);
    SheepEvents::lambGrown.clear();

    const Sheep* adult = sheepCalled("sheep1");
    ASSERT_NE(adult, nullptr);
    EXPECT_EQ(adult->status, Sheep::kAdult);
    EXPECT_EQ(GameServer::PetList()[0].status, Sheep::kAdult) << "the cached pet follows";
    EXPECT_EQ(grown, 1);
    // Entry 0 is the welcome, so the growing up is the second line.
    EXPECT_EQ(lines.at(1), "Mia1growUp");

    const Sheep* lamb = sheepCalled("sheep2");
    ASSERT_NE(lamb, nullptr);
    EXPECT_EQ(lamb->status, Sheep::kLamb);
    EXPECT_FALSE(lamb->sheepName.empty());
    // The pet came without a record; the save at the end of the pass has written one for it.
    EXPECT_TRUE(Json::parse(*services.preferences.get("data"))["sheepData"]["2"].isObject());
}

TEST_F(SheepSpawnerTest, SpawnOffsetsGoInOrderFirstToTheDevilOfACurse) {
    for (int id : {1, 2, 3}) pet(id);
    SheepSpawner& plain = start();
    play(0.1);
    // Asking for a point uses it up, so this is the fourth of the list.
    EXPECT_EQ(plain.spawnPoint(), Vec2(-3, 0)) << "the sheep took the first three";

    Templates::add(std::string(SheepSpawner::kItemPath) + "devil", [](GameObject& object) { object.setName("devil"); });
    // The curse needs its time ahead of now to be running when the next spawner starts.
    SaveData::instance().curse = 1;
    SaveData::instance().curseTime = GameServer::ServerTime().addHours(1);
    // A new spawner begins again at the first offset and spawns all three pets anew.
    plain.gameObject().destroy();
    SheepSpawner& cursed = start();
    play(0.1);
    EXPECT_NE(GameObject::find("devil"), nullptr);
    EXPECT_EQ(cursed.spawnPoint(), Vec2(5, 0)) << "the devil took the first, the sheep the next three";

    // Five points are used by now. These nine calls make it fourteen, the length of the list, so
    // the next call begins again at index 0.
    for (int i = 5; i < 14; ++i) cursed.spawnPoint();
    EXPECT_EQ(cursed.spawnPoint(), SheepSpawner::kSpawnPoints[0]) << "the fifteenth is the first again";
}

TEST_F(SheepSpawnerTest, AParkedSheepIsSpawnedOutOfSightAndStaysThere) {
    pet(1, 104);
    // Far beyond the 360 minutes at which a lamb of this breed grows up, to show that age does not
    // touch a parked sheep.
    keep(1, 10000);
    start();
    play(20);
    const Sheep* parked = sheepCalled("sheep1");
    ASSERT_NE(parked, nullptr);
    EXPECT_EQ(parked->status, 104) << "a parked sheep never ages";
    EXPECT_EQ(parked->transform().position().y, -100);
}

TEST_F(SheepSpawnerTest, APetOfAnUnknownBreedIsShownAsTheFirstBreed) {
    pet(1, Sheep::kLamb, "QQ09009");
    // At this age a lamb of a known breed would be an adult. The sheep still stays a lamb, because
    // an unknown breed is not aged.
    keep(1, 100000);
    start();
    play(0.1);
    const Sheep* stranger = sheepCalled("sheep1");
    ASSERT_NE(stranger, nullptr);
    EXPECT_EQ(stranger->status, Sheep::kLamb);
    EXPECT_EQ(stranger->breedName, SheepList::kFallbackBreed) << "it lives as the first breed";
    EXPECT_EQ(GameServer::PetList()[0].type, "QQ09009") << "the server's breed is kept";
    play(5);
    EXPECT_GT(stranger->hunger, 0.3f) << "its hunger runs at its look's pace";
    EXPECT_EQ(SaveData::instance().Sheeps.size(), 1u);
}

TEST_F(SheepSpawnerTest, TheEndOfThePassCountsTheEventShowsTheItemsAndGivesAMission) {
    SaveData& state = SaveData::instance();
    state.tutorialStage = 12;
    state.currentEvent = FarmEventEnum::wolf;  // struck at this start
    state.level = 1;
    // Owned items are shown when the pass ends, so they are added before the spawner starts.
    SaveData::AddItem(FarmItem::vaccine);
    SaveData::AddItem(FarmItem::dog);
    Templates::add(std::string(SheepSpawner::kItemPath) + "dog", [](GameObject& object) { object.setName("dog"); });
    SheepSpawner::newMission = [] { return static_cast<OvanderMissionEnum>(3); };
    GameObject& vaccine = GameObject::create("vaccine");
    vaccine.setActive(false);

    // start() is not used here, because it runs the first frame itself and `vaccine` has to be set
    // before that.
    GameObject& object = GameObject::create("SheepSpawner");
    spawner = &object.addComponent<SheepSpawner>();
    spawner->vaccine = &vaccine;
    frame();
    // There are no pets, so the pass is over after two frames.
    frame();
    EXPECT_TRUE(spawner->spawned());
    EXPECT_EQ(state.eventOccurred[static_cast<std::size_t>(FarmEventEnum::wolf)], 1);
    EXPECT_EQ(state.currentEvent, FarmEventEnum::none) << "a wolf lasts one visit";
    EXPECT_TRUE(vaccine.activeSelf());
    EXPECT_NE(GameObject::find("dog"), nullptr);
    EXPECT_EQ(state.currentMission, static_cast<OvanderMissionEnum>(3));
    // No doll is among the owned items, so there is none to return.
    EXPECT_EQ(SheepSpawner::SunnyDoll(), nullptr);
}

TEST_F(SheepSpawnerTest, AFamineCrossesOutItsFeedAndAStoredFeedOutOfRangeBlocksNone) {
    SaveData& state = SaveData::instance();
    state.currentEvent = FarmEventEnum::famine;
    // Ten minutes ahead, so the famine still runs when the spawner starts.
    state.eventTime = GameServer::ServerTime().addMinutes(10);
    GameObject& holder = GameObject::create("feedBar");
    FeedBar& bar = holder.addComponent<FeedBar>();
    for (int i = 0; i < AwayEvents::kFeeds; ++i) {
        GameObject& feed = GameObject::create("feed" + std::to_string(i + 1), holder.transform());
        feed.addComponent<TouchArea>();
        bar.feeds.emplace_back(&feed);
    }
    state.eventArg = 4;
    // A handle can be pointed at each new spawner object in the loop below, which a reference
    // could not.
    Handle<GameObject> last = &GameObject::create("SheepSpawner");
    spawner = &last->addComponent<SheepSpawner>();
    frame();
    EXPECT_EQ(bar.blocked(), 4) << "the bar crosses out the famine's feed";

    for (int stored : {9, -1}) {
        // Takes away the block of the run before, so that a block found afterwards could come just
        // from the new start.
        bar.Unblock();
        state.eventArg = stored;
        // The stored feed is read when a spawner starts, so each value needs a new one. An
        // unusable feed must block nothing, yet not end the event either.
        last->destroy();
        last = &GameObject::create("SheepSpawner");
        last->addComponent<SheepSpawner>();
        frame();
        EXPECT_EQ(bar.blocked(), FeedBar::kNone) << stored;
        EXPECT_EQ(state.currentEvent, FarmEventEnum::famine) << "the famine itself still runs";
    }
}

TEST_F(SheepSpawnerTest, APassWhoseSceneIsGoneSpawnsNoMore) {
    for (int id : {1, 2, 3}) pet(id);
    SheepSpawner& subject = start();
    subject.gameObject().destroy();
    play(1);
    // The first pet came in the starting frame. The second and third are dropped with the scene,
    // and as the pass never ends, no reminder is given.
    EXPECT_EQ(SaveData::instance().Sheeps.size(), 1u);
    EXPECT_EQ(reminded, 0);
    EXPECT_EQ(SheepSpawner::AddSheep(kBreed), nullptr) << "no spawner, no sheep";
}

}  // namespace
}  // namespace ovandrel
