#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ovandrel {

/// Append-only text logs in the preferences store, one to a key, enciphered as a whole. A log that no longer
/// deciphers is dropped rather than reported.
class GameLog {
public:
    static constexpr char kSeparator = '|';

    static void AddLog(std::string_view key, std::string_view text);
    /// The entries joined by `kSeparator`, or none.
    static std::optional<std::string> GetLog(std::string_view key);
    static void ClearLog(std::string_view key);
};

}  // namespace ovandrel
