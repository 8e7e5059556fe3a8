/*
 * Plays one-shot effects and looping music through two audio sources that Awake creates. The
 * static functions forward to the instance and do nothing without one. Effects check the switch at
 * each play, while the music follows it through the active state of its own object, so a clip
 * chosen while sound is off is kept and starts when sound comes on.
 */
#include "ui/sound/sound_manager.h"

#include <string>

#include "platform/base/resources.h"

namespace Vantle::Appendix {

namespace {

// The designed sound of each effect, in the enumeration's order.
constexpr std::array<const char*, SoundFXCount> EffectFiles = {
    "sounds/click.wav",        "sounds/coins.wav",         "sounds/keyboard.wav",
    "sounds/input-answer.wav", "sounds/valid-answer.wav",  "sounds/invalid-answer.wav",
    "sounds/redundant-answer.wav", "sounds/level-end.wav", "sounds/hint.wav",
};

// A file that is not found or does not load gives an empty slot; that effect stays silent and the
// others still load.
std::optional<SoundFeedback> LoadFeedback(const char* resource) {
    const auto file = Platform::Resources::Find(resource);
    if (!file) return std::nullopt;
    auto clip = Platform::AudioClip::Load(*file);
    if (!clip) return std::nullopt;
    return SoundFeedback{std::move(*clip)};
}

constexpr float MusicVolume = 0.5f;

}  // namespace

void SoundManager::PlayFX(SoundFX fx) {
    if (SoundManager* manager = Instance()) manager->PlaySound(fx);
}

void SoundManager::PlayMusic(const std::optional<Platform::AudioClip>& clip) {
    if (SoundManager* manager = Instance()) manager->PlayMusicClip(clip);
}

void SoundManager::SetSoundsActive(bool enable) {
    SoundManager* manager = Instance();
    if (manager == nullptr) return;
    manager->_soundsActive = enable;
    manager->RefreshMusicSources(enable);
}

void SoundManager::Awake() {
    _effectsAudioSource = GetGameObject().AddComponent<Platform::AudioSource>();
    Platform::GameObject* music = Platform::GameObject::Create("Music", &GetGameObject());
    _musicAudioSource = music->AddComponent<Platform::AudioSource>();
    _musicAudioSource->SetLoop(true);
    // The music sits under the effects, which carry the play's feedback.
    _musicAudioSource->SetVolume(MusicVolume);
    for (int index = 0; index < SoundFXCount; ++index) {
        const auto fx = static_cast<SoundFX>(index);
        SetFeedback(fx, LoadFeedback(EffectFiles[static_cast<std::size_t>(index)]));
    }
}

void SoundManager::PlaySound(SoundFX fx) {
    if (!_soundsActive) return;
    if (const SoundFeedback* feedback = GetFeedback(fx)) _effectsAudioSource->PlayOneShot(feedback->clip);
}

void SoundManager::PlayMusicClip(const std::optional<Platform::AudioClip>& clip) {
    if (clip != _musicAudioSource->Clip()) {
        // A new clip replaces the old one from its beginning, as an engine source does.
        _musicAudioSource->Stop();
        _musicAudioSource->SetClip(clip);
    }
    // On an inactive object the clip is only set. A current clip that has stopped is started again
    // here.
    if (_musicAudioSource->GetGameObject().ActiveInHierarchy() && !_musicAudioSource->IsPlaying()) {
        _musicAudioSource->Play();
    }
}

void SoundManager::RefreshMusicSources(bool active) {
    _musicAudioSource->GetGameObject().SetActive(active);
    // Comes after the activation, so that Play runs on an active object; music already playing is
    // not restarted.
    if (active && !_musicAudioSource->IsPlaying()) _musicAudioSource->Play();
}

const SoundFeedback* SoundManager::GetFeedback(SoundFX fx) const {
    const auto* slot = FeedbackSlot(*this, fx);
    // Goes through the slot pointer and the optional to the stored player. The pointer refers into
    // this manager, so don't keep it across a SetFeedback for the same effect.
    return slot != nullptr && slot->has_value() ? &**slot : nullptr;
}

void SoundManager::SetFeedback(SoundFX fx, std::optional<SoundFeedback> feedback) {
    // A value outside the enumeration has no slot, and the feedback is dropped.
    if (auto* slot = FeedbackSlot(*this, fx)) *slot = std::move(feedback);
}

}  // namespace Vantle::Appendix
