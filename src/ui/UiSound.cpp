/*
 * Forwards sound names to a single program-wide callback; an empty name or an unset callback makes
 * the call do nothing.
 */
#include "ui/UiSound.h"

namespace ovandrel {
namespace {

std::function<void(std::string_view)>& player() {
    static std::function<void(std::string_view)> instance;
    return instance;
}

}  // namespace

void UiSound::setPlayer(std::function<void(std::string_view)> player) {
    ovandrel::player() = std::move(player);
}

void UiSound::play(std::string_view name) {
    if (!name.empty() && player()) player()(name);
}

}  // namespace ovandrel
