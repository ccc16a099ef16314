#pragma once

#include <cstddef>
#include <string>

namespace ovandrel {

/// Unpredictable numbers from the operating system, for identifiers and keys. Not for the game's dice.
class SecureRandom {
public:
    /// `count` random bytes; throws `std::runtime_error` when the system has no randomness to give.
    static std::string bytes(std::size_t count);
    /// `count` random bytes written as lower-case hexadecimal digits.
    static std::string hex(std::size_t count);
    /// A number of `count` decimal digits, the first never 0.
    static std::string digits(std::size_t count);
};

}  // namespace ovandrel
