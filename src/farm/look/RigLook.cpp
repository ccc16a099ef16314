/*
 * Puts a look's character folder in place of the first mark in a file name; names without the mark
 * come back unchanged.
 */
#include "farm/look/RigLook.h"

namespace ovandrel {
namespace {

constexpr std::string_view kCharacterMark = "{character}";

}  // namespace

std::string RigLook::resolve(const std::string& file) const {
    const auto at = file.find(kCharacterMark);
    if (at == std::string::npos) return file;
    std::string resolved = file;
    resolved.replace(at, kCharacterMark.size(), character);
    return resolved;
}

}  // namespace ovandrel
