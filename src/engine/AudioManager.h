#pragma once

#include <string_view>

#include "engine/Component.h"

namespace ovandrel {

/// The scene's hold on the sound device, for those that set its master volume or play named sounds.
class AudioManager : public Component {
public:
    float masterVolume() const;
    void setMasterVolume(float volume);
    void play(std::string_view sound);
};

}  // namespace ovandrel
