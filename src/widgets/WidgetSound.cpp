/*
 * Passes each sound to the audio device first and then to the listeners that are set; an empty
 * listener is skipped. A sound played at a place reaches both listeners.
 */
#include "widgets/WidgetSound.h"

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace ovandrel {
namespace {

std::function<void(std::string_view)>& listener() {
    static std::function<void(std::string_view)> held;
    return held;
}

std::function<void(std::string_view, Vec3)>& placeListener() {
    static std::function<void(std::string_view, Vec3)> held;
    return held;
}

}  // namespace

void WidgetSound::play(std::string_view name) {
    Audio::instance().play(name);
    if (listener()) listener()(name);
}

void WidgetSound::playAt(std::string_view name, Vec3 position) {
    const Camera* ears = Camera::main();
    // The device gets the place relative to the camera: a sound at x 12 with the camera at 10
    // plays at 2. Without a camera the world position is used as it is.
    Audio::instance().playAt(name, position - (ears ? ears->transform().position() : Vec3(0)));
    if (listener()) listener()(name);
    if (placeListener()) placeListener()(name, position);
}

void WidgetSound::setPlaceListener(std::function<void(std::string_view, Vec3)> heard) {
    placeListener() = std::move(heard);
}

void WidgetSound::setListener(std::function<void(std::string_view)> heard) {
    listener() = std::move(heard);
}

}  // namespace ovandrel
