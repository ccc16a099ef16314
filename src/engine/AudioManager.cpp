/*
 * Keeps no state of its own and passes each call on to the one shared `Audio` object.
 */
#include "engine/AudioManager.h"

#include "engine/Audio.h"

namespace ovandrel {

float AudioManager::masterVolume() const {
    return Audio::instance().masterVolume();
}

void AudioManager::setMasterVolume(float volume) {
    Audio::instance().setMasterVolume(volume);
}

void AudioManager::play(std::string_view sound) {
    Audio::instance().play(sound);
}

}  // namespace ovandrel
