/*
 * Turns numbers into text without using the locale. Both `N0` overloads group the digits of the
 * magnitude and put the sign back last, while `F1` and `shortest` do not group.
 */
#include "base/NumberFormat.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace ovandrel::NumberFormat {
namespace {

constexpr int kGroupSize = 3;

std::string grouped(std::string digits, bool negative) {
    // Works from the right, so an insertion never shifts a position still to come: 1234567 becomes
    // 1234,567, then 1,234,567. Stopping at 0 avoids a leading comma.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - kGroupSize; at > 0; at -= kGroupSize) {
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return negative ? "-" + digits : digits;
}

// Rounds to `decimals` places, halves away from zero, and never gives a negative zero.
double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double result = std::round(value * scale) / scale;
    return result == 0 ? 0.0 : result;
}

}  // namespace

std::string N0(std::int64_t value) {
    const bool negative = value < 0;
    // Through the unsigned magnitude, so that the lowest value keeps its sign.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // The sign stays out of the digits, or -123 would become "-,123".
    return grouped(fmt::format("{}", magnitude), negative);
}

std::string N0(double value) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    // Rounded beforehand because fmt alone takes exact halves to the even digit, turning 2.5 into
    // 2 instead of 3.
    const double whole = rounded(value, 0);
    return grouped(fmt::format("{:.0f}", std::fabs(whole)), whole < 0);
}

std::string F1(double value) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    return fmt::format("{:.1f}", rounded(value, 1));
}

std::string shortest(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // `to_chars` writes no terminator, so the end pointer gives the length.
    return {buffer, result.ptr};
}

}  // namespace ovandrel::NumberFormat
