/*
 * Checks how OvandarConfig reads the sheep and feed tables and groups breeds by their stars. The
 * tables are read when the single instance is first used and then kept, so a test must write its
 * tables, or change the resource root, before it touches the class.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResourceFolder.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "state/OvandarConfig.h"

namespace ovandrel {
namespace {

using Names = std::vector<std::string>;

class OvandarConfigTest : public EngineFixture {
protected:
    testing::ResourceFolder resources;
};

TEST_F(OvandarConfigTest, GroupsTheBreedsByStarInTableOrder) {
    resources.table("Config/sheepCfg", R"({"A":{"star":1,"hunger":120.0},"B":{"star":3},"C":{"star":1},
                                          "D":{"star":9}})");
    resources.table("Config/feedCfg", R"({"feed2":{"id":2,"price":20}})");

    const OvandarConfig::BreedLists& lists = OvandarConfig::BreedList();
    // The index is the star less one, so star 1 is list 0 and star 3 is list 2. Star 9 has no
    // list, and that breed is left out of the groups.
    EXPECT_EQ(lists[0], (Names{"A", "C"}));
    EXPECT_EQ(lists[1], Names{});
    EXPECT_EQ(lists[2], Names{"B"});
    EXPECT_EQ(lists[3], Names{});
    EXPECT_EQ(lists[4], Names{}) << "a breed of nine stars cannot be grouped";
    EXPECT_EQ(OvandarConfig::SheepCfg()["A"]["hunger"].asFloat(), 120.0f);
    EXPECT_EQ(OvandarConfig::FeedCfg()["feed2"]["id"].asInt(), 2);
}

TEST_F(OvandarConfigTest, IsMadeOnceAndOutlivesSceneLoads) {
    resources.table("Config/sheepCfg", R"({"A":{"star":2}})");
    resources.table("Config/feedCfg", "{}");
    engine.scenes().add(2, "Farm", [](Scene&) {});
    // This first use reads the tables; the Z table written afterwards must not be seen, not even
    // after a scene load.
    OvandarConfig& first = OvandarConfig::instance();
    resources.table("Config/sheepCfg", R"({"Z":{"star":2}})");
    engine.scenes().load(2);
    frame();
    EXPECT_EQ(&OvandarConfig::instance(), &first);
    EXPECT_EQ(OvandarConfig::BreedList()[1], Names{"A"}) << "read once, never again";
    EXPECT_NE(GameObject::find("Ovard Config"), nullptr);
}

TEST_F(OvandarConfigTest, ABrokenTableIsAFaultAndLeavesItEmpty) {
    errorsExpected = true;
    // The array is valid JSON but not an object, and the feed table is not written at all. Both
    // end up empty, with one error each.
    resources.table("Config/sheepCfg", "[1, 2]");
    EXPECT_EQ(OvandarConfig::SheepCfg().size(), 0u);
    EXPECT_EQ(OvandarConfig::FeedCfg().size(), 0u);
    EXPECT_EQ(errors.size(), 2u) << "one for each table";
}

TEST_F(OvandarConfigTest, TheShippedTablesHaveEveryBreedAndFeedTheGameReads) {
    // Leaves the test's own folder for the tables that ship with the game.
    Resources::setRoot(OVANDREL_RESOURCES);
    const Json& breeds = OvandarConfig::SheepCfg();
    ASSERT_GT(breeds.size(), 0u);
    std::size_t grouped = 0;
    for (const auto& list : OvandarConfig::BreedList()) grouped += list.size();
    // A breed with a star outside one to five is in no list, so the sum would fall short.
    EXPECT_EQ(grouped, breeds.size()) << "every breed has one to five stars";
    for (const auto& [id, row] : breeds.members()) {
        EXPECT_GT(row["hunger"].asFloat(), 0) << id;
        EXPECT_GT(row["growth"].asFloat(), 0) << id;
        EXPECT_FALSE(row["child"].asString().empty()) << id;
    }
    ASSERT_GT(OvandarConfig::FeedCfg().size(), 0u);
    for (const auto& [id, row] : OvandarConfig::FeedCfg().members()) EXPECT_GT(row["id"].asInt(), 0) << id;
}

}  // namespace
}  // namespace ovandrel
