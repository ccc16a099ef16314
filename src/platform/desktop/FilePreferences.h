#pragma once

#include <filesystem>

#include "platform/DeviceClock.h"
#include "platform/Preferences.h"

namespace ovandrel {

/// Preferences kept in one file of the data folder, readable by the owner only. A file that cannot be read or
/// understood is set aside under a stamped name, never overwritten, and the game starts with empty preferences.
class FilePreferences final : public Preferences {
public:
    FilePreferences(std::filesystem::path file, const DeviceClock& clock);
    ~FilePreferences() override;

    /// Where a damaged file was moved to at start; empty when none was.
    const std::filesystem::path& setAside() const { return setAside_; }

protected:
    bool store(const Entries& entries) override;

private:
    struct Loaded {
        Entries entries;
        std::filesystem::path setAside;
        bool writable = true;
    };

    FilePreferences(std::filesystem::path file, Loaded loaded);
    static Loaded load(const std::filesystem::path& file, const DeviceClock& clock);

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    bool writable_ = true;
    bool failing_ = false;
};

}  // namespace ovandrel
