/*
 * Runs the desktop platform twice on one data folder and checks that the device id, a preference
 * and a file from the first run are found in the second.
 */
#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/scripted/ScriptedClock.h"

namespace ovandrel {
namespace {

TEST(DesktopPlatform, KeepsEverythingInItsDataFolderAcrossRuns) {
    testing::TempFolder temp;
    std::string deviceId;
    {
        DesktopPlatform desktop(DataFolder::open(temp / "data"), std::make_unique<ScriptedClock>());
        Platform platform = desktop.platform();
        deviceId = platform.device.id();
        platform.preferences.set("log", "account record");
        EXPECT_TRUE(platform.files.write("1234.png", "picture"));
        desktop.update();
        // The first run still holds the folder, so opening it again must throw; the end of the
        // block frees it for the second run.
        EXPECT_THROW(DataFolder::open(temp / "data"), std::runtime_error);
    }
    DesktopPlatform again(DataFolder::open(temp / "data"));
    EXPECT_EQ(again.platform().device.id(), deviceId);
    EXPECT_EQ(again.platform().preferences.get("log"), "account record");
    EXPECT_EQ(again.platform().files.read("1234.png"), "picture");
}

}  // namespace
}  // namespace ovandrel
