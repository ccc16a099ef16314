#pragma once

#include <any>
#include <utility>

#include "base/Callback.h"

namespace ovandrel::MorvaneConnection {

/// A note posted on the notification bus of `NetworkManager`: the listener slot it goes to, and anything with it.
struct SNotification {
    int type = 0;
    std::any data;

    explicit SNotification(int slot) : type(slot) {}
    SNotification(int slot, std::any payload) : type(slot), data(std::move(payload)) {}
};

using OnSNotificationDelegate = Callback<const SNotification&>;

}  // namespace ovandrel::MorvaneConnection
