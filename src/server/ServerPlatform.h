#pragma once

#include "platform/Platform.h"

/// The system services that the server client uses: installed once at start-up, or by a test with scripted forms.
namespace ovandrel::MorvaneConnection {

void usePlatform(Platform& platform);
/// Throws `std::logic_error` when none was installed.
Platform& platform();
bool hasPlatform();

}  // namespace ovandrel::MorvaneConnection
