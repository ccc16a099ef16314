#include "platform/Platform.h"

#include <stdexcept>

namespace ovandrel {
namespace {

std::optional<Platform>& installedPlatform() {
    static std::optional<Platform> platform;
    return platform;
}

}  // namespace

Platform& Platform::current() {
    auto& platform = installedPlatform();
    if (!platform) throw std::logic_error("the platform is used before it was installed");
    return *platform;
}

bool Platform::installed() {
    return installedPlatform().has_value();
}

void Platform::install(std::optional<Platform> platform) {
    // A struct of references cannot be assigned, only made anew.
    installedPlatform().reset();
    if (platform) installedPlatform().emplace(*platform);
}

}  // namespace ovandrel
