#pragma once

#include <string>
#include <string_view>

namespace ovandrel {

/// The goods of the farm's chain: a four-letter kind and a grade letter, such as "W002C", from A (the best) down to
/// E. Their pictures are drawn per kind and grade.
class Goods {
public:
    /// The kinds in the order of the warehouse's rows; the last is shown for any kind not among them.
    static constexpr std::string_view kKinds[] = {"W001", "P101", "W002", "W003", "P102", "M201"};
    /// Grade letters from the lowest to the highest.
    static constexpr std::string_view kGrades = "EDCBA";
    static constexpr std::size_t kKindLength = 4;

    static std::string_view kind(std::string_view code) { return code.substr(0, kKindLength); }
    /// The grade letter; "E" for a code without a known one.
    static char grade(std::string_view code);
    /// The picture of a code: its kind and its grade, a kind outside the rows drawn as the last row's.
    static std::string picture(std::string_view code);
};

}  // namespace ovandrel
