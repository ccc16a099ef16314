#include "server/ServerPlatform.h"

#include <optional>
#include <stdexcept>

namespace ovandrel::MorvaneConnection {
namespace {

std::optional<Platform>& installed() {
    static std::optional<Platform> services;
    return services;
}

}  // namespace

void usePlatform(Platform& services) {
    installed().emplace(services);
}

Platform& platform() {
    if (!installed()) throw std::logic_error("the server client was given no platform services");
    return *installed();
}

bool hasPlatform() {
    return installed().has_value();
}

}  // namespace ovandrel::MorvaneConnection
