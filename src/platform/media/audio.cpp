/*
 * Plays clips through SDL_mixer and keeps a list of the names that were started, which grows
 * whether or not a device is there to sound them. One process-wide Mixer holds that list and the
 * device's state, and loading a clip file is what opens the device. AudioSource adds a volume, a
 * loop flag and the channel its clip was given, which SDL_mixer may hand to another sound once the
 * clip ends.
 */
#include "platform/media/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace Platform {

struct AudioClip::Data {
    std::string name;
    Mix_Chunk* chunk = nullptr;
    ~Data() {
        if (chunk != nullptr && Audio::DeviceOpen()) Mix_FreeChunk(chunk);
    }
};

namespace {

struct Mixer {
    bool tried = false;
    bool open = false;
    bool recordingOnly = false;
    std::vector<std::string> played;
};

Mixer& State() {
    static Mixer mixer;
    return mixer;
}

// SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64; values outside 0 to 1 are clamped
// first.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Starts a chunk on a free channel; -1 when nothing could play.
int StartChunk(const AudioClip& clip, int loops, float volume) {
    // Recorded before the device is looked at, so a clip is listed even when StartChunk goes on to
    // return -1.
    State().played.push_back(clip.Name());
    Mix_Chunk* chunk = clip.Internals()->chunk;
    if (!Audio::DeviceOpen() || chunk == nullptr) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loops);
    // A channel keeps the volume of the sound it played before, so it is set anew for each start.
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
    return channel;
}

}  // namespace

namespace Audio {

bool Open() {
    Mixer& mixer = State();
    if (mixer.recordingOnly) return false;
    if (mixer.tried) return mixer.open;
    // Set before the attempt, so a failed one is not repeated for every clip loaded later.
    mixer.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("No audio device, sound is recorded only: ") + SDL_GetError());
        return false;
    }
    Mix_AllocateChannels(32);
    mixer.open = true;
    return true;
}

void UseRecordingOnly() { State().recordingOnly = true; }
bool DeviceOpen() { return State().open && !State().recordingOnly; }
std::vector<std::string> Played() { return State().played; }
void ClearPlayed() { State().played.clear(); }

}  // namespace Audio

std::optional<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::Warning("Sound not found: " + file.string());
        return std::nullopt;
    }
    auto data = std::make_shared<Data>();
    data->name = file.stem().string();
    if (Audio::Open()) {
        data->chunk = Mix_LoadWAV(file.string().c_str());
        if (data->chunk == nullptr) {
            Log::Warning("Sound not loaded: " + file.string() + ": " + Mix_GetError());
            return std::nullopt;
        }
    }
    return AudioClip(std::move(data));
}

AudioClip AudioClip::Silent(std::string name) {
    auto data = std::make_shared<Data>();
    data->name = std::move(name);
    return AudioClip(std::move(data));
}

const std::string& AudioClip::Name() const { return data_->name; }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (channel_ >= 0 && IsPlaying()) Mix_Volume(channel_, MixVolume(volume_));
}

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled()) return;
    Stop();
    channel_ = StartChunk(*clip_, loop_ ? -1 : 0, volume_);
    recordedPlaying_ = true;
}

void AudioSource::Stop() {
    // IsPlaying confirms that the channel still carries this clip's chunk; without it a different
    // sound that took the channel over would be cut off.
    if (channel_ >= 0 && Audio::DeviceOpen() && IsPlaying()) Mix_HaltChannel(channel_);
    channel_ = -1;
    recordedPlaying_ = false;
}

bool AudioSource::IsPlaying() const {
    if (!recordedPlaying_) return false;
    if (!Audio::DeviceOpen() || !clip_ || clip_->Internals()->chunk == nullptr) return true;
    // The channel may have finished and been given to another sound since.
    return channel_ >= 0 && Mix_Playing(channel_) != 0 && Mix_GetChunk(channel_) == clip_->Internals()->chunk;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float scale) {
    if (!IsActiveAndEnabled()) return;
    StartChunk(clip, 0, volume_ * scale);
}

}  // namespace Platform
