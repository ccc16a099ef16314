/*
 * Keeps the first audio object across scene loads and passes stored or previewed volumes to the
 * sound device and the playlist.
 */
#include "state/SoundSettings.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "state/SettingData.h"

namespace ovandrel::SystemSettings {

void SoundSettings::awake() {
    // Returns before `instance_` is set, so the first object stays in charge.
    if (instance_) {
        gameObject().destroy();
        return;
    }
    instance_ = this;
    engine().scenes().keepAcrossLoads(gameObject());
}

void SoundSettings::updateVolume() {
    const SettingData& settings = SettingData::instance();
    updateVolume(settings.sfxVolume, settings.musicVolume);
}

void SoundSettings::updateVolume(float sfx, float music) {
    SoundSettings* self = instance();
    // Without an instance nothing is applied; `start` applies the stored volumes later.
    if (!self) return;
    if (self->mAudio) self->mAudio->setMasterVolume(sfx);
    if (self->playList) self->playList->fadeTo(music, kMusicFade);
}

}  // namespace ovandrel::SystemSettings
