#pragma once

#include "base/Handle.h"
#include "engine/AudioManager.h"
#include "engine/Component.h"
#include "engine/MusicPlaylist.h"

namespace ovandrel::SystemSettings {

/// Applies the settings' volumes to the sound device and the music. There is one for the whole process: it stays
/// across scene loads, and a second one that a later scene brings removes itself.
class SoundSettings : public Component {
public:
    /// Seconds over which the music moves to a new volume.
    static constexpr float kMusicFade = 0.5f;

    /// Wired by the scene.
    Handle<AudioManager> mAudio;
    Handle<MusicPlaylist> playList;

    /// The one that applies the volumes, or none before the audio scene has loaded.
    static SoundSettings* instance() { return instance_.get(); }

    /// The stored volumes.
    static void updateVolume();
    /// Other volumes, for a preview; nothing is stored.
    static void updateVolume(float sfx, float music);

protected:
    void awake() override;
    void start() override { updateVolume(); }

private:
    static inline Handle<SoundSettings> instance_;
};

}  // namespace ovandrel::SystemSettings
