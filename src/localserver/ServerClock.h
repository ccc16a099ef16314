#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ovandrel {

/// The local server's own clock, in whole seconds since 1970 (UTC). Injected so that a test can let a day pass
/// in a moment; the server reads it once per request.
class ServerClock {
public:
    virtual ~ServerClock() = default;
    virtual std::int64_t now() const = 0;

    /// "MM-dd-yyyy HH:mm:ss": how the client reads the login's server time.
    static std::string clientText(std::int64_t seconds);
    /// "yyyy-MM-dd HH:mm:ss": how the client reads a record's times.
    static std::string recordText(std::int64_t seconds);
    /// The number of the UTC day that holds the moment: one game day, for the check-in.
    static std::int64_t dayOf(std::int64_t seconds);
    /// Reads "MM-dd-yyyy HH:mm:ss"; nothing when the text is not such a time.
    static std::optional<std::int64_t> parseClientText(std::string_view text);
};

/// The wall clock.
class SystemServerClock final : public ServerClock {
public:
    std::int64_t now() const override;
};

}  // namespace ovandrel
