#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Math.h"

struct Mix_Chunk;
// The audio library's own tag, which a forward declaration has to repeat.
typedef struct _Mix_Music Mix_Music;  // NOLINT(bugprone-reserved-identifier)

namespace ovandrel {

/// The sound device: named sounds from `resources/Audio/` ("Click" is Audio/Click.ogg, .wav or .mp3), their master
/// volume, and one piece of music at a time. Without a sound device the game is silent, and every call still keeps
/// its values.
class Audio {
public:
    static Audio& instance();

    /// Opens the device; false, and silence, when there is none.
    bool open();
    void close();
    bool silent() const { return !open_; }

    /// Plays the sound once, over whatever plays already. A missing sound is reported once and then ignored.
    void play(std::string_view name);
    /// As `play`, heard from where it stands: `offset` is its place less the listener's, in world units. It comes
    /// from its side of the listener and grows fainter with its distance in the plane, to the faintest at
    /// `kHearingRange`.
    void playAt(std::string_view name, Vec3 offset);
    static constexpr float kHearingRange = 40;

    /// From 0 to 1, for every sound but the music.
    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);

    /// Starts the named music from its beginning, once; false when it cannot be played.
    bool playMusic(std::string_view name);
    void stopMusic();
    /// True once the music that was started has played to its end.
    bool musicEnded() const;
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

private:
    Audio() = default;
    ~Audio();

    Mix_Chunk* sound(std::string_view name);

    bool open_ = false;
    float masterVolume_ = 1;
    float musicVolume_ = 1;
    std::map<std::string, Mix_Chunk*, std::less<>> sounds_;
    Mix_Music* music_ = nullptr;
    bool musicStarted_ = false;
};

}  // namespace ovandrel
