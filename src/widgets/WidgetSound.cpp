#include "widgets/WidgetSound.h"

#include "engine/Audio.h"

namespace ovandrel {
namespace {

std::function<void(std::string_view)>& listener() {
    static std::function<void(std::string_view)> held;
    return held;
}

}  // namespace

void WidgetSound::play(std::string_view name) {
    Audio::instance().play(name);
    if (listener()) listener()(name);
}

void WidgetSound::setListener(std::function<void(std::string_view)> heard) {
    listener() = std::move(heard);
}

}  // namespace ovandrel
