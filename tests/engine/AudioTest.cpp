/*
 * These tests check the sound system both silent and opened on SDL's dummy driver, with a short
 * WAV file built in memory and written to a temporary art folder. Log warnings are gathered so
 * that tests can count them, while a logged error fails the test. Audio is a single shared
 * instance, so the fixture closes it after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ArtFolder.h"
#include "EngineFixture.h"
#include "engine/Audio.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/MusicPlaylist.h"

namespace ovandrel {
namespace {

// A tenth of a second of quiet, as an 8-bit mono WAV file.
std::string quietWav() {
    // 22050 samples a second for a tenth of a second, at one byte each.
    const std::uint32_t samples = 2205;
    std::string wav = "RIFF";
    // Appends the lowest bytes of a value, lowest first, as WAV demands: 2205 in four bytes
    // becomes 9D 08 00 00.
    const auto word = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    // The RIFF size leaves out the first eight bytes, so it is the 36 remaining header bytes plus
    // the samples.
    word(36 + samples, 4);
    wav += "WAVEfmt ";
    word(16, 4);
    word(1, 2);
    word(1, 2);
    word(22050, 4);
    word(22050, 4);
    word(1, 2);
    word(8, 2);
    wav += "data";
    word(samples, 4);
    // 8-bit WAV samples are unsigned, so quiet is the middle value 128 and not 0.
    wav += std::string(samples, static_cast<char>(128));
    return wav;
}

class AudioTest : public EngineFixture {
protected:
    AudioTest() {
        // Must be set before a test opens the device, since SDL reads the variable when it starts
        // its audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        art.write("Audio/Click.wav", quietWav());
        logs::setObserver([this](logs::Level level, std::string_view line) {
            if (level == logs::Level::error) ADD_FAILURE() << line;
            if (level == logs::Level::warning) warnings.emplace_back(line);
        });
    }
    // Without this a test that opened the device would leave it open for the one that expects
    // silence.
    ~AudioTest() override { Audio::instance().close(); }

    ArtFolder art;
    std::vector<std::string> warnings;
};

TEST_F(AudioTest, WithoutADeviceTheGameIsSilentAndKeepsItsVolumes) {
    Audio& audio = Audio::instance();
    ASSERT_TRUE(audio.silent());
    auto& manager = GameObject::create("audio").addComponent<AudioManager>();
    manager.play("Click");
    manager.setMasterVolume(1.5f);
    EXPECT_EQ(manager.masterVolume(), 1);
    manager.setMasterVolume(0.25f);
    EXPECT_EQ(audio.masterVolume(), 0.25f);
    // While silent, music is refused without a warning, even though no such file was written.
    EXPECT_FALSE(audio.playMusic("Theme"));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AudioTest, NamedSoundsPlayFromTheAudioFolderAndAMissingOneIsReportedOnce) {
    Audio& audio = Audio::instance();
    ASSERT_TRUE(audio.open()) << "the tests run with the dummy sound driver";
    audio.play("Click");
    for (const Vec3 offset : {Vec3(-30, 5, 10), Vec3(0), Vec3(500, -500, -10)}) audio.playAt("Click", offset);
    EXPECT_TRUE(warnings.empty());
    audio.play("Moo");
    audio.play("Moo");
    EXPECT_EQ(warnings.size(), 1u);
    audio.play("../Click");
    EXPECT_EQ(warnings.size(), 2u) << "a name that climbs out of the folder is not looked for";
}

TEST_F(AudioTest, TheMusicFadesToAVolumeOverTimeEvenWhilePaused) {
    auto& playlist = GameObject::create("music").addComponent<MusicPlaylist>();
    Audio::instance().setMusicVolume(1);
    playlist.fadeTo(0.2f, 0.5f);
    // Stops the game's time, so the fade can advance only on unscaled time. Halfway from 1 to 0.2
    // it stands at 0.6.
    engine.time().setScale(0);
    play(0.25);
    EXPECT_NEAR(playlist.volume(), 0.6f, 0.04f);
    play(0.3);
    EXPECT_FLOAT_EQ(playlist.volume(), 0.2f);
    // A fade of no length takes effect at once, without a frame.
    playlist.fadeTo(0.9f, 0);
    EXPECT_FLOAT_EQ(playlist.volume(), 0.9f);
}

}  // namespace
}  // namespace ovandrel
