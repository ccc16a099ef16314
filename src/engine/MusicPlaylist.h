#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace ovandrel {

/// Plays the music tracks in turn, round and round, and fades the music's volume when asked, on unscaled time.
class MusicPlaylist : public Component {
public:
    explicit MusicPlaylist(std::vector<std::string> tracks = {});

    /// Moves the music's volume to `volume` in a straight line over `seconds`; at once when that is not above 0.
    void fadeTo(float volume, float seconds);
    float volume() const;
    const std::string& playing() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void playTrack(std::size_t index);

    std::vector<std::string> tracks_;
    std::size_t current_ = 0;
    float fadeFrom_ = 1;
    float fadeTo_ = 1;
    float fadeLength_ = 0;
    float fadeTime_ = 0;
};

}  // namespace ovandrel
