/*
 * Checks that preferences survive restarts, damage and a full disk, using real files in a
 * temporary folder. A restart is played by building a second FilePreferences on the same path,
 * which sees only what the first one put on disk. Writing happens on flush() or on destruction, so
 * the scopes and temporaries in these tests decide when the file changes. The scripted clock
 * stands still, which makes the names of files set aside predictable.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/FileSizeLimit.h"
#include "platform/TempFolder.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/FilePreferences.h"
#include "platform/scripted/ScriptedClock.h"

namespace ovandrel {
namespace {

using testing::FileSizeLimit;
using testing::TempFolder;

class FilePreferencesTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder / "preferences"; }

    TempFolder folder;
    ScriptedClock clock{*DateTime::from(2026, 12, 29, 13)};
};

TEST_F(FilePreferencesTest, KeepsAwkwardTextsAcrossARestart) {
    // Tab, line feed, carriage return and backslash all occur here. The file keeps a key and its
    // value on one line with a tab between them, so these must be escaped to come back whole.
    const std::string save = "{\"sheepData\":{\"a\":\"tab\there\"}}\nline two\r\\ end";
    {
        FilePreferences preferences(file(), clock);
        preferences.set("data", save);
        preferences.set("key\twith\nbreaks", "");
        preferences.set("log", "gone soon");
        preferences.remove("log");
        ASSERT_TRUE(preferences.flush());
    }
    FilePreferences again(file(), clock);
    EXPECT_EQ(again.get("data"), save);
    EXPECT_EQ(again.get("key\twith\nbreaks"), "");
    EXPECT_FALSE(again.has("log"));
    EXPECT_TRUE(again.setAside().empty());
}

TEST_F(FilePreferencesTest, FileIsReadableByTheOwnerOnly) {
    FilePreferences preferences(file(), clock);
    preferences.set("data", "{}");
    ASSERT_TRUE(preferences.flush());
    struct stat info {};
    ASSERT_EQ(::stat(file().c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FilePreferencesTest, ChangesAreKeptOnDestruction) {
    // The temporary is destroyed at the end of this statement, so its write is done before the
    // next line reads the file.
    FilePreferences(file(), clock).set("push", "token");
    EXPECT_EQ(FilePreferences(file(), clock).get("push"), "token");
}

TEST_F(FilePreferencesTest, DamagedFileIsSetAsideAndNeverOverwritten) {
    const std::string damaged = "ovandrel preferences 1\ndata\t{\"cut short";
    folder.write("preferences", damaged);

    FilePreferences preferences(file(), clock);
    EXPECT_TRUE(preferences.entries().empty());
    // The suffix is the scripted clock's date and time, 2026-12-29 13:00:00.
    EXPECT_EQ(preferences.setAside(), folder / "preferences.unreadable-20261229-130000");
    EXPECT_EQ(folder.read("preferences.unreadable-20261229-130000"), damaged);

    // A second damaged file in the same second keeps the first one set aside.
    folder.write("preferences", "not ours");
    FilePreferences second(file(), clock);
    EXPECT_EQ(second.setAside(), folder / "preferences.unreadable-20261229-130000-2");
    EXPECT_EQ(folder.read("preferences.unreadable-20261229-130000"), damaged);
}

TEST_F(FilePreferencesTest, FullDiskKeepsThePreviousContentsAndRetriesLater) {
    FilePreferences preferences(file(), clock);
    preferences.set("data", "first save");
    ASSERT_TRUE(preferences.flush());
    const std::string before = folder.read("preferences");

    // 64 KiB is far beyond the 4096 byte limit set below, so the write must fail partway.
    preferences.set("data", std::string(64 * 1024, 'x'));
    {
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(preferences.flush());
        // A second failure shows that the first did not mark the change as written. The same
        // pending change lets the flush after the limit is lifted succeed.
        EXPECT_FALSE(preferences.flush());
    }
    EXPECT_EQ(folder.read("preferences"), before);
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::temporaryFor(file())));
    EXPECT_EQ(FilePreferences(file(), clock).get("data"), "first save");

    EXPECT_TRUE(preferences.flush());
    EXPECT_EQ(FilePreferences(file(), clock).get("data"), std::string(64 * 1024, 'x'));
}

TEST_F(FilePreferencesTest, LeftoverOfAnInterruptedWriteIsIgnored) {
    {
        FilePreferences preferences(file(), clock);
        preferences.set("data", "kept");
    }
    // Stands for a write cut off before its rename. It must neither be read in place of the real
    // file nor block the next flush.
    folder.write("preferences.tmp", "ovandrel preferences 1\ndata\thalf");
    FilePreferences preferences(file(), clock);
    EXPECT_EQ(preferences.get("data"), "kept");
    preferences.set("data", "next");
    EXPECT_TRUE(preferences.flush());
    EXPECT_EQ(FilePreferences(file(), clock).get("data"), "next");
}

}  // namespace
}  // namespace ovandrel
