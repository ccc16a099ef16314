/*
 * Checks that a save that cannot be written leaves the previous file whole, is reported once, and
 * is written when there is room again. SaveData::save() hands the state to FilePreferences and
 * flush() puts it on the disk, so each test step needs both. The file is read back through a
 * second FilePreferences, as a restarted game would do.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SaveFixture.h"
#include "platform/FileSizeLimit.h"
#include "platform/TempFolder.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/FilePreferences.h"

namespace ovandrel {
namespace {

constexpr std::string_view kNotSaved = "Preferences not saved: ";

using testing::FileSizeLimit;
using testing::TempFolder;

/// The game state saved into the desktop's preferences file, as the program keeps it, on a disk that can fill up.
class FullDiskTest : public SaveFixture {
protected:
    FullDiskTest() {
        useFile(disk);
        logs::setObserver([this](logs::Level level, std::string_view line) {
            if (level >= logs::Level::warning) warnings.emplace_back(line);
        });
    }
    // Puts the fixture's platform back before the member `disk`, which the current one refers to,
    // is destroyed.
    ~FullDiskTest() override { MorvaneConnection::usePlatform(platform); }

    std::filesystem::path file() const { return folder / "preferences"; }

    void useFile(FilePreferences& preferences) {
        Platform onDisk{services.clock,  preferences,      services.files,  services.device,  services.http,
                        services.signIn, services.sharing, services.alerts, services.browser, services.notifications,
                        services.ads};
        MorvaneConnection::usePlatform(onDisk);
    }

    /// The count of sheep sold that a game started now would load from the file.
    int soldAfterARestart() {
        // A new object on the same file knows nothing of changes still waiting in `disk`, so just
        // what was really written is loaded.
        FilePreferences restarted(file(), clock);
        useFile(restarted);
        SaveData::Release();
        SaveData::load();
        const int sold = record().sheepSoldTotal;
        // `restarted` ends with this function, so the platform must stop referring to it first.
        useFile(disk);
        return sold;
    }

    // Declared before `disk`, whose initializer needs the folder's path.
    TempFolder folder;
    FilePreferences disk{file(), clock};
    std::vector<std::string> warnings;
};

TEST_F(FullDiskTest, ASaveOnAFullDiskKeepsThePreviousSaveAndSaysSo) {
    record().playerID = "123.456.789";
    record().playerName = "Bo";
    record().sheepSoldTotal = 100;
    SaveData::save();
    ASSERT_TRUE(disk.flush());
    const std::string before = folder.read("preferences");

    record().sheepSoldTotal = 250;
    SaveData::save();
    {
        // Half the size of the good file makes the write fail partway; the limit ends with the
        // block.
        const FileSizeLimit full(before.size() / 2);
        EXPECT_FALSE(disk.flush());
        EXPECT_FALSE(disk.flush()) << "a full disk is no success the second time either";
    }
    EXPECT_EQ(folder.read("preferences"), before);
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::temporaryFor(file())));
    EXPECT_EQ(std::ranges::count_if(warnings, [](const std::string& line) { return line.starts_with(kNotSaved); }), 1)
        << "one line says it, however often it fails";
    EXPECT_EQ(soldAfterARestart(), 100);

    // Set again because the restart above loaded 100 into the record.
    record().sheepSoldTotal = 250;
    SaveData::save();
    EXPECT_TRUE(disk.flush()) << "with room again the waiting save is written";
    EXPECT_EQ(soldAfterARestart(), 250);
}

}  // namespace
}  // namespace ovandrel
