#include "server/ServerPlatform.h"

namespace ovandrel::MorvaneConnection {

void usePlatform(Platform& services) {
    Platform::install(services);
}

Platform& platform() {
    return Platform::current();
}

bool hasPlatform() {
    return Platform::installed();
}

}  // namespace ovandrel::MorvaneConnection
