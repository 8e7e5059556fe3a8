// Sound: effect clips and music played through SDL_mixer. Every clip that starts playing is also
// recorded by name, in order, so tests and the headless game can assert what was heard. When no
// audio device opens (a machine without sound, CI) playing silently records only.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace Platform {

class AudioClip {
public:
    struct Data;

    // Reads a WAV or OGG file; its name is the file name without extension. None when the file
    // is missing. Without an audio device the clip keeps only its name (it can still be recorded).
    static std::optional<AudioClip> Load(const std::filesystem::path& file);
    // A clip with a name and no sound, for tests.
    static AudioClip Silent(std::string name);

    const std::string& Name() const;
    bool operator==(const AudioClip& other) const { return data_ == other.data_; }

    const std::shared_ptr<Data>& Internals() const { return data_; }

private:
    explicit AudioClip(std::shared_ptr<Data> data) : data_(std::move(data)) {}
    std::shared_ptr<Data> data_;
};

namespace Audio {

// Opens the audio device once; false when none opens (then sound is recorded only).
bool Open();
// Stops using any device: sound is recorded only from now on (the headless host).
void UseRecordingOnly();
bool DeviceOpen();
// Clip names in the order they started playing.
std::vector<std::string> Played();
void ClearPlayed();

}  // namespace Audio

// A source on an object: plays its clip (once or looping) at its volume, or one-shot effects.
// Deactivating the object or disabling the source stops it.
class AudioSource : public Component {
public:
    const std::optional<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::optional<AudioClip> clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Starts the clip from the beginning; nothing without a clip or while inactive.
    void Play();
    void Stop();
    // The clip is sounding (a looping one until stopped). Without a device a clip that does not
    // loop counts as playing until Stop, as its length is unknown.
    bool IsPlaying() const;
    // Plays an effect over whatever the source plays, at the source's volume times `scale`.
    void PlayOneShot(const AudioClip& clip, float scale = 1);

protected:
    void OnDisable() override { Stop(); }

private:
    std::optional<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    int channel_ = -1;
    bool recordedPlaying_ = false;
};

}  // namespace Platform
