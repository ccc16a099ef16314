#pragma once

#include <cstdint>
#include <string>

/// Numbers as labels show them, the same in every language and locale.
namespace ovandrel::NumberFormat {

/// A whole number with its thousands grouped by commas: 12,480 and -1,000.
std::string N0(std::int64_t value);
/// Rounded to the nearest whole number, halves away from zero, then grouped as above.
std::string N0(double value);
/// One decimal, halves away from zero, no grouping: 12.5, 0.0, -3.2.
std::string F1(double value);
/// The shortest decimal text that reads back as this float, as the save writes its floats.
std::string shortest(float value);

}  // namespace ovandrel::NumberFormat
