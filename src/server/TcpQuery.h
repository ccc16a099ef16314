#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Json.h"

namespace ovandrel::MorvaneConnection {

/// A request waiting for its reply on the persistent connection.
struct TcpQuery {
    static constexpr int kResends = 2;

    int idx = 0;
    /// The finished request line; none until it is finished.
    std::optional<std::string> query;
    int retry = kResends;
    /// Unscaled seconds at which the request was made.
    double startTime = 0;
    GenericCallback<const Json&> callback;

    TcpQuery(int _idx, std::optional<std::string> _query, GenericCallback<const Json&> _callback)
        : idx(_idx), query(std::move(_query)), callback(std::move(_callback)) {}

    /// A reply for this request waits to be fetched.
    bool isDone() const;
    /// Takes the waiting reply; null when none waits.
    Json result() const;
};

}  // namespace ovandrel::MorvaneConnection
