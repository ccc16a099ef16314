/*
 * Gives the game its sound through SDL_mixer, from one shared object. A sound's name is resolved
 * to a file, loaded once into a cache and played on a free channel, while music has a single slot
 * of its own that is loaded anew at each start. Until `open` succeeds the play calls return early,
 * but the volumes are kept and handed to the mixer once it opens.
 */
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "base/Log.h"
#include "base/Math.h"
#include "engine/Resources.h"

namespace ovandrel {
namespace {

// Tried in this order, so Click.ogg is chosen over a Click.wav beside it.
constexpr std::array kExtensions{".ogg", ".wav", ".mp3"};
constexpr int kChannels = 16;
constexpr int kChunkBytes = 2048;
// The mixer's bearings are degrees of a turn, and its distances run from 0, at the listener, to 255.
constexpr float kFullTurn = 360;
constexpr float kFarthest = 255;

// The clamp also keeps negative values from the mixer, which takes them as a question and changes
// nothing. A volume of 0.5 gives 0.5 * 128 = 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(clamp01(volume) * MIX_MAX_VOLUME));
}

// A sound's name is a plain file name within the folder.
std::optional<std::filesystem::path> file(std::string_view name) {
    if (name.empty() || name.front() == '.' || name.find_first_of("/\\") != std::string_view::npos) return std::nullopt;
    for (const char* extension : kExtensions) {
        auto path = Resources::locate("Audio/" + std::string(name) + extension);
        if (path && std::filesystem::exists(*path)) return path;
    }
    return std::nullopt;
}

}  // namespace

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

Audio::~Audio() {
    close();
}

bool Audio::open() {
    // SDL counts the starts of a subsystem and `close` undoes one, so a second call must not start
    // it again.
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logs::info("no sound: {}", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kChunkBytes) != 0) {
        logs::info("no sound: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    // The setters reach the mixer only while `open_` is true, so it is set before them. Volumes
    // chosen while the device was closed take effect here.
    setMasterVolume(masterVolume_);
    setMusicVolume(musicVolume_);
    return true;
}

// Music and chunks are freed while the device is still open, and then the layers go down in the
// reverse of the order in `open`. The volumes stay for the next opening.
void Audio::close() {
    if (!open_) return;
    stopMusic();
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : sounds_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    sounds_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

// A failed load is cached as null too, which is why its warning comes once. A file added later is
// not noticed until `close` has emptied the cache.
Mix_Chunk* Audio::sound(std::string_view name) {
    if (const auto found = sounds_.find(name); found != sounds_.end()) return found->second;
    const auto path = file(name);
    Mix_Chunk* chunk = path ? Mix_LoadWAV(path->c_str()) : nullptr;
    if (!chunk) logs::warning("the sound \"{}\" could not be read", name);
    sounds_.emplace(std::string(name), chunk);
    return chunk;
}

void Audio::play(std::string_view name) {
    if (!open_) return;
    Mix_Chunk* chunk = sound(name);
    // With -1 the mixer picks a free channel. When all 16 are busy it returns -1 and the sound is
    // dropped.
    const int channel = chunk ? Mix_PlayChannel(-1, chunk, 0) : -1;
    // A channel keeps the place of the positional sound it played last; a plain sound is heard from nowhere.
    if (channel >= 0) Mix_SetPosition(channel, 0, 0);
}

void Audio::playAt(std::string_view name, Vec3 offset) {
    if (!open_) return;
    Mix_Chunk* chunk = sound(name);
    const int channel = chunk ? Mix_PlayChannel(-1, chunk, 0) : -1;
    if (channel < 0) return;
    // The mixer's bearing runs clockwise from straight ahead, where the view looks into the plane.
    const float bearing = std::atan2(offset.x, std::max(std::abs(offset.z), 1.0f)) * 180 / kPi;
    // An offset of (-3, 0, 0) has a bearing of about -71.6 degrees, which becomes 288.4.
    const float wrapped = bearing < 0 ? bearing + kFullTurn : bearing;
    const float far = clamp01(std::hypot(offset.x, offset.y) / kHearingRange);
    // A bearing of 359.7 rounds to 360, which the remainder turns back to 0. An offset of (12, 16)
    // is 20 units away, so `far` is 0.5 and the distance 128; from 40 units on it stays at 255.
    Mix_SetPosition(channel, static_cast<Sint16>(std::lround(wrapped)) % static_cast<Sint16>(kFullTurn),
                    static_cast<Uint8>(std::lround(far * kFarthest)));
}

void Audio::setMasterVolume(float volume) {
    masterVolume_ = clamp01(volume);
    if (open_) Mix_Volume(-1, mixerVolume(masterVolume_));
}

bool Audio::playMusic(std::string_view name) {
    stopMusic();
    if (!open_) return false;
    const auto path = file(name);
    music_ = path ? Mix_LoadMUS(path->c_str()) : nullptr;
    if (!music_ || Mix_PlayMusic(music_, 0) != 0) {
        logs::warning("the music \"{}\" could not be played", name);
        // Also frees music that was loaded but would not start.
        stopMusic();
        return false;
    }
    musicStarted_ = true;
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    return true;
}

void Audio::stopMusic() {
    // Cleared even when nothing is loaded, so that `musicEnded` is true after a natural end but
    // not after a stop.
    musicStarted_ = false;
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool Audio::musicEnded() const {
    return musicStarted_ && open_ && !Mix_PlayingMusic();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = clamp01(volume);
    if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

}  // namespace ovandrel
