// The game's sound: nine effects and the background music behind one switch for all sound. The
// process-wide instance loads its effects from assets/sounds/ when it is created.
#pragma once

#include <array>
#include <optional>

#include "framework/util/singleton.h"
#include "platform/media/audio.h"
#include "ui/sound/sound_fx.h"

namespace Vantle::Appendix {

// A feedback player: playing it plays its effect's sound.
struct SoundFeedback {
    Platform::AudioClip clip;
};

class SoundManager final : public Korvane::Core::Utilities::Singleton<SoundManager> {
public:
    // PlaySound(fx) on the instance (nothing once the instance is gone).
    static void PlayFX(SoundFX fx);
    // PlayMusicClip(clip) on the instance.
    static void PlayMusic(const std::optional<Platform::AudioClip>& clip);
    // Turns all sound on or off; off deactivates the music, on starts the current clip again.
    static void SetSoundsActive(bool enable);

    // The effect's sound, when sound is on and the effect has a player.
    void PlaySound(SoundFX fx);
    // Makes clip the current music (a clip already current is not restarted) and plays it when
    // the music is active.
    void PlayMusicClip(const std::optional<Platform::AudioClip>& clip);
    // Activates or deactivates the music's object; activating starts the current clip.
    void RefreshMusicSources(bool active);
    // The player of fx; none for a value outside the enumeration.
    const SoundFeedback* GetFeedback(SoundFX fx) const;
    // Replaces the player of fx (none removes it): the screen design's hook.
    void SetFeedback(SoundFX fx, std::optional<SoundFeedback> feedback);

    bool SoundsActive() const { return _soundsActive; }
    // The source that plays the music (on an object of its own, so that it can be deactivated).
    Platform::AudioSource& MusicSource() const { return *_musicAudioSource; }

protected:
    void Awake() override;

private:
    // The field of fx's player (const for a const manager); none outside the enumeration.
    template <typename Self>
    static auto* FeedbackSlot(Self& self, SoundFX fx) {
        using Slot = decltype(&self._clickFeedback);
        const auto index = static_cast<std::int32_t>(fx);
        if (index < 0 || index >= SoundFXCount) return static_cast<Slot>(nullptr);
        const std::array<Slot, SoundFXCount> slots = {
            &self._clickFeedback,         &self._coinsFeedback,       &self._keyboardFeedback,
            &self._inputAnswerFeedback,   &self._validAnswerFeedback, &self._invalidAnswerFeedback,
            &self._redundantAnswerFeedback, &self._levelEndFeedback,  &self._hintFeedback,
        };
        return slots[static_cast<std::size_t>(index)];
    }

    std::optional<SoundFeedback> _clickFeedback;
    std::optional<SoundFeedback> _coinsFeedback;
    std::optional<SoundFeedback> _keyboardFeedback;
    std::optional<SoundFeedback> _inputAnswerFeedback;
    std::optional<SoundFeedback> _validAnswerFeedback;
    std::optional<SoundFeedback> _invalidAnswerFeedback;
    std::optional<SoundFeedback> _redundantAnswerFeedback;
    std::optional<SoundFeedback> _levelEndFeedback;
    std::optional<SoundFeedback> _hintFeedback;
    Platform::AudioSource* _effectsAudioSource = nullptr;
    Platform::AudioSource* _musicAudioSource = nullptr;
    bool _soundsActive = true;
};

}  // namespace Vantle::Appendix
