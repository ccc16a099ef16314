/*
 * Builds the desktop services over one data folder and one clock, and lends them out as a Platform
 * of references.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "platform/desktop/SystemClock.h"
#include "platform/desktop/UserFolders.h"

namespace ovandrel {
namespace {

constexpr const char* kPreferencesFile = "preferences";

}  // namespace

// Members are built in the order the header declares them: folder and clock must precede those
// that use them. Destruction runs backwards, so preferences are flushed while the folder is still
// locked.
DesktopPlatform::DesktopPlatform(DataFolder dataFolder, std::unique_ptr<DeviceClock> givenClock)
    : folder(std::move(dataFolder)),
      clock(givenClock ? std::move(givenClock) : std::make_unique<SystemClock>()),
      preferences(folder.path() / kPreferencesFile, *clock),
      files(folder.path()),
      device(files),
      signIn(files),
      sharing(UserFolders::pictures(), *clock),
      ads(*clock) {}

Platform DesktopPlatform::platform() {
    return {*clock, preferences, files, device, http, signIn, sharing, alerts, browser, notifications, ads};
}

void DesktopPlatform::update() {
    http.update();
}

void DesktopPlatform::store() {
    preferences.flush();
}

}  // namespace ovandrel
