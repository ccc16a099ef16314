/*
 * Drives the one shared music channel of `Audio`: `update` moves a running fade along and starts
 * the next track when one has ended.
 */
#include "engine/MusicPlaylist.h"

#include <algorithm>

#include "engine/Audio.h"

namespace ovandrel {

MusicPlaylist::MusicPlaylist(std::vector<std::string> tracks) : tracks_(std::move(tracks)) {}

void MusicPlaylist::fadeTo(float volume, float seconds) {
    fadeFrom_ = Audio::instance().musicVolume();
    fadeTo_ = volume;
    fadeLength_ = seconds;
    fadeTime_ = 0;
    // A length of 0 or less also keeps `update` out of its fade branch, and so from dividing by
    // it.
    if (seconds <= 0) Audio::instance().setMusicVolume(volume);
}

float MusicPlaylist::volume() const {
    return Audio::instance().musicVolume();
}

const std::string& MusicPlaylist::playing() const {
    static const std::string none;
    return tracks_.empty() ? none : tracks_[current_];
}

void MusicPlaylist::onEnable() {
    // `current_` outlives a disable, so enabling again starts the same track.
    if (!tracks_.empty()) playTrack(current_);
}

void MusicPlaylist::onDisable() {
    Audio::instance().stopMusic();
}

void MusicPlaylist::playTrack(std::size_t index) {
    // Wraps past the last track to the first; callers make sure that the list is not empty.
    current_ = index % tracks_.size();
    Audio::instance().playMusic(tracks_[current_]);
}

void MusicPlaylist::update() {
    Audio& audio = Audio::instance();
    if (fadeTime_ < fadeLength_) {
        fadeTime_ += time().unscaledDelta();
        // From 1 to 0.2 over 4 s, the volume after 1 s is 1 - 0.8 * 0.25 = 0.8. The `min` stops a
        // long last frame from overshooting.
        audio.setMusicVolume(fadeFrom_ + (fadeTo_ - fadeFrom_) * std::min(1.0f, fadeTime_ / fadeLength_));
    }
    if (!tracks_.empty() && audio.musicEnded()) playTrack(current_ + 1);
}

}  // namespace ovandrel
