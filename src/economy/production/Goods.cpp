/*
 * Reads the grade out of a goods code and builds picture paths from it, with fallbacks for codes
 * it does not know.
 */
#include "economy/production/Goods.h"

#include <algorithm>

namespace ovandrel {

char Goods::grade(std::string_view code) {
    if (code.size() <= kKindLength) return kGrades.front();
    const char letter = code[kKindLength];
    return kGrades.find(letter) == std::string_view::npos ? kGrades.front() : letter;
}

std::string Goods::picture(std::string_view code) {
    const std::string_view of = kind(code);
    const bool known = std::find(std::begin(kKinds), std::end(kKinds), of) != std::end(kKinds);
    // The unknown kind in "X999B" gives "Art/Goods/M201B.svg".
    return "Art/Goods/" + std::string(known ? of : std::end(kKinds)[-1]) + grade(code) + ".svg";
}

}  // namespace ovandrel
