#pragma once

#include <map>
#include <string>

#include "base/Json.h"
#include "localserver/ServerClock.h"
#include "localserver/ServerDatabase.h"
#include "localserver/ServerSettings.h"

namespace ovandrel {

/// The cloud-save page: an upload stores the save text whole; a form without a save gets the stored one back.
/// An upload whose time stamp is older than the stored save's arrived late and is turned down.
class CloudSaves {
public:
    static constexpr std::size_t kLargestSave = 4 * 1024 * 1024;

    CloudSaves(ServerDatabase& db, const ServerSettings& settings);

    /// The reply body to one form.
    Json serve(const std::map<std::string, std::string>& form);

private:
    ServerDatabase& db_;
    const ServerSettings& settings_;
};

}  // namespace ovandrel
