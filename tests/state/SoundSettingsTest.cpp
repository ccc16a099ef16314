/*
 * Checks how stored volumes reach the audio engine. SettingData holds the values, SoundSettings
 * applies them when it starts or when updateVolume is called, and Audio shows the result: the
 * master volume follows sfxVolume, the music volume fades to musicVolume. One SoundSettings stays
 * in charge across scene loads.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "state/SettingData.h"
#include "state/SoundSettings.h"

namespace ovandrel::SystemSettings {
namespace {

class SoundSettingsTest : public EngineFixture {
protected:
    SoundSettings& audioScene(const char* name) {
        GameObject& object = GameObject::create(name);
        SoundSettings& sound = object.addComponent<SoundSettings>();
        // Both references are set before the first frame, so they are in place when the component
        // starts.
        sound.mAudio = object.addComponent<AudioManager>();
        sound.playList = object.addComponent<MusicPlaylist>();
        return sound;
    }
};

TEST(SettingDataTest, StartsWithFullVolumesInEnglishWithNameTagsAndCloudSaving) {
    const SettingData& settings = SettingData::instance();
    EXPECT_EQ(settings.musicVolume, 1);
    EXPECT_EQ(settings.sfxVolume, 1);
    EXPECT_EQ(settings.language, "en");
    EXPECT_EQ(settings.nametag, 1);
    EXPECT_EQ(settings.cloudSave, 1);
}

TEST_F(SoundSettingsTest, AppliesTheStoredVolumesWhenItStartsAndFadesTheMusic) {
    SettingData::instance().sfxVolume = 0.3f;
    SettingData::instance().musicVolume = 0.6f;
    // Starting well above the target of 0.6 leaves a fade to observe after one frame.
    Audio::instance().setMusicVolume(1);
    audioScene("audio");
    frame();
    EXPECT_FLOAT_EQ(Audio::instance().masterVolume(), 0.3f);
    EXPECT_GT(Audio::instance().musicVolume(), 0.6f) << "the music fades, it does not jump";
    play(0.5);
    EXPECT_FLOAT_EQ(Audio::instance().musicVolume(), 0.6f);

    SoundSettings::updateVolume(0.9f, 0.1f);
    play(0.6);
    EXPECT_FLOAT_EQ(Audio::instance().masterVolume(), 0.9f);
    EXPECT_FLOAT_EQ(Audio::instance().musicVolume(), 0.1f);
    EXPECT_FLOAT_EQ(SettingData::instance().sfxVolume, 0.3f) << "a preview stores nothing";
}

TEST_F(SoundSettingsTest, ASecondCopyRemovesItselfAndTheFirstGoesOnAcrossLoads) {
    // Loading scene 2 builds a second copy while the first still exists.
    engine.scenes().add(2, "Farm", [this](Scene&) { audioScene("audio again"); });
    SoundSettings& first = audioScene("audio");
    frame();
    engine.scenes().load(2);
    frame();
    frame();
    EXPECT_EQ(SoundSettings::instance(), &first);
    EXPECT_EQ(GameObject::find("audio again"), nullptr);

    SettingData::instance().sfxVolume = 0.25f;
    // Without arguments the stored volumes are applied, unlike the preview with explicit values.
    SoundSettings::updateVolume();
    EXPECT_FLOAT_EQ(Audio::instance().masterVolume(), 0.25f);
}

}  // namespace
}  // namespace ovandrel::SystemSettings
