/*
 * Checks that GameLog joins entries with "|", stores them enciphered in the preferences, and
 * treats a log it cannot decipher as absent.
 */
#include <gtest/gtest.h>

#include "StateFixture.h"
#include "state/GameLog.h"

namespace ovandrel {
namespace {

using GameLogTest = StateFixture;

TEST_F(GameLogTest, AppendsEntriesAndKeepsThemEnciphered) {
    GameLog::AddLog("farm", "sold Bo");
    GameLog::AddLog("farm", "sold Ann");
    EXPECT_EQ(GameLog::GetLog("farm"), "sold Bo|sold Ann");
    EXPECT_EQ(preferences.get("farm")->find("sold"), std::string::npos) << *preferences.get("farm");

    GameLog::ClearLog("farm");
    EXPECT_FALSE(preferences.has("farm"));
    EXPECT_EQ(GameLog::GetLog("farm"), std::nullopt);
}

TEST_F(GameLogTest, AnUnreadableLogIsDroppedWhenReadAndReplacedWhenAddedTo) {
    preferences.set("farm", "not enciphered");
    // Reading does more than return nothing here: it also removes the unreadable entry.
    EXPECT_EQ(GameLog::GetLog("farm"), std::nullopt);
    EXPECT_FALSE(preferences.has("farm"));

    preferences.set("farm", "%%%");
    // The unreadable text must not be joined in front of the new entry.
    GameLog::AddLog("farm", "fresh");
    EXPECT_EQ(GameLog::GetLog("farm"), "fresh");
}

}  // namespace
}  // namespace ovandrel
