#pragma once

#include "platform/Platform.h"

/// The system services that the server client uses: those of `Platform::current()`, which the program installs at
/// start-up and a test with scripted forms.
namespace ovandrel::MorvaneConnection {

void usePlatform(Platform& platform);
/// Throws `std::logic_error` when none was installed.
Platform& platform();
bool hasPlatform();

}  // namespace ovandrel::MorvaneConnection
