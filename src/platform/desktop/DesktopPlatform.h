#pragma once

#include <memory>

#include "platform/Platform.h"
#include "platform/desktop/AdCards.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/FilePreferences.h"
#include "platform/desktop/FolderFiles.h"
#include "platform/desktop/NameSheetSignIn.h"
#include "platform/desktop/PicturesFolder.h"
#include "platform/desktop/ReminderLog.h"
#include "platform/desktop/SystemBrowser.h"
#include "platform/desktop/WindowAlerts.h"

namespace ovandrel {

/// The services of a desktop computer, over one data folder that this copy of the game holds. The scenes install
/// the presenters of `signIn`, `alerts` and `ads`, which are drawn in the window.
class DesktopPlatform {
public:
    /// The clock is the system's unless another is given, as the scripted player gives its own.
    explicit DesktopPlatform(DataFolder folder, std::unique_ptr<DeviceClock> clock = nullptr);

    Platform platform();

    /// Called at the start of every frame: moves the web requests on.
    void update();
    /// Called at the end of every frame: stores the preferences that it changed, so that what the player saw
    /// confirmed is on disk before the next frame.
    void store();

    DataFolder folder;
    std::unique_ptr<DeviceClock> clock;
    FilePreferences preferences;
    FolderFiles files;
    DesktopDevice device;
    CurlHttpClient http;
    NameSheetSignIn signIn;
    PicturesFolder sharing;
    WindowAlerts alerts;
    SystemBrowser browser;
    ReminderLog notifications;
    AdCards ads;
};

}  // namespace ovandrel
