#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/HttpClient.h"
#include "server/WWWItem.h"

namespace ovandrel::MorvaneConnection {

/// Keeps the HTTP form posts in flight to ten: a caller takes a slot with its post, polls the post until it is
/// done, and gives the slot back.
class WWWPool {
public:
    static constexpr int kSlots = 10;

    WWWPool() = default;
    static WWWPool& instance();

    bool Available() const { return available > 0; }
    /// Starts the post in the first free slot; null when every slot is taken.
    std::shared_ptr<const HttpTransfer> GetWWW(const std::string& url, const HttpForm& form);
    /// The same with the default form, one field "d" of "0".
    std::shared_ptr<const HttpTransfer> GetWWW(const std::string& url);
    /// Frees the slot of `www`; a request that holds no slot, or whose slot is free already, changes nothing.
    void Release(const std::shared_ptr<const HttpTransfer>& www);

    /// Slots not taken.
    int available = kSlots;

private:
    std::array<WWWItem, kSlots> pool;
    HttpForm mform{{"d", "0"}};
};

}  // namespace ovandrel::MorvaneConnection
