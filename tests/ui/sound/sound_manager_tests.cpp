/*
 * Checks the sound manager, the haptics switch and the stored settings that drive both, using the
 * recorded names of played sounds in place of real audio. The live switches and the stored flags
 * are separate: ApplyStored copies the store into the live state, and the toggles change both. A
 * test therefore sets one side and checks the other. Records build up within a test, so an
 * expected list covers everything since the last clear.
 */
#include "ui/sound/sound_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/storage/cookies_storage.h"
#include "sound_fixture.h"
#include "ui/sound/haptics.h"
#include "ui/sound/sound_settings.h"

namespace {

using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;
using Platform::Audio::Played;
using Platform::AudioClip;
using Vantle::Appendix::HapticType;
using Vantle::Appendix::SoundFX;
using Vantle::Appendix::SoundManager;
namespace Haptics = Vantle::Appendix::Haptics;
namespace SoundSettings = Vantle::Appendix::SoundSettings;

using Names = std::vector<std::string>;

class SoundManagerTest : public SoundTests::SoundTest {
protected:
    SoundManager& Manager() { return *SoundManager::Instance(); }
};

TEST_F(SoundManagerTest, EachEffectPlaysItsOwnDesignedSound) {
    // The names are the recorded clip names, so two effects wired to the same sound would show up
    // here.
    const std::vector<std::pair<SoundFX, std::string>> cases = {
        {SoundFX::Click, "click"},
        {SoundFX::Coins, "coins"},
        {SoundFX::Keyboard, "keyboard"},
        {SoundFX::InputAnswer, "input-answer"},
        {SoundFX::ValidAnswer, "valid-answer"},
        {SoundFX::InvalidAnswer, "invalid-answer"},
        {SoundFX::RedundantAnswer, "redundant-answer"},
        {SoundFX::LevelEnd, "level-end"},
        {SoundFX::Hint, "hint"},
    };
    for (const auto& [fx, name] : cases) {
        // Cleared on each pass, so the list holds just the sound of the effect under test.
        Platform::Audio::ClearPlayed();
        SoundManager::PlayFX(fx);
        EXPECT_EQ(Played(), Names{name}) << static_cast<int>(fx);
    }
}

TEST_F(SoundManagerTest, AValueOutsideTheEnumerationHasNoPlayerAndPlaysNothing) {
    // Covers both directions: -1 lies below the valid values, 9 and 1000 above them. The lookup
    // must answer null, and PlayFX must accept that quietly.
    for (const int value : {-1, 9, 1000}) {
        EXPECT_EQ(Manager().GetFeedback(static_cast<SoundFX>(value)), nullptr) << value;
        SoundManager::PlayFX(static_cast<SoundFX>(value));
    }
    EXPECT_TRUE(Played().empty());
    // A valid effect can lack a player too, once its feedback is set to nullopt, and it must then
    // stay silent in the same way.
    Manager().SetFeedback(SoundFX::Hint, std::nullopt);
    SoundManager::PlayFX(SoundFX::Hint);
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundManagerTest, AClipAlreadyPlayingIsNotRestartedAndANewOneReplacesIt) {
    const AudioClip first = AudioClip::Silent("music-a");
    const AudioClip second = AudioClip::Silent("music-b");
    SoundManager::PlayMusic(first);
    // Asking again for the clip that is playing adds no second record, so callers may repeat the
    // request without the music jumping back to its start.
    SoundManager::PlayMusic(first);
    EXPECT_EQ(Played(), Names{"music-a"});
    SoundManager::PlayMusic(second);
    EXPECT_EQ(Played(), (Names{"music-a", "music-b"}));
    EXPECT_EQ(Manager().MusicSource().Clip(), second);
    EXPECT_TRUE(Manager().MusicSource().IsPlaying());
}

TEST_F(SoundManagerTest, WithSoundOffNothingPlaysAndTheNewClipStartsWhenSoundComesBack) {
    SoundManager::PlayMusic(AudioClip::Silent("music-a"));
    SoundManager::SetSoundsActive(false);
    // Turning sound off deactivates the music source's object, which is why it also stops
    // reporting that it plays.
    EXPECT_FALSE(Manager().MusicSource().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Manager().MusicSource().IsPlaying());

    SoundManager::PlayFX(SoundFX::Click);
    const AudioClip next = AudioClip::Silent("music-b");
    // With sound off the new clip is put in place but not started: the source holds music-b while
    // the record still ends at music-a.
    SoundManager::PlayMusic(next);
    EXPECT_EQ(Manager().MusicSource().Clip(), next);
    EXPECT_EQ(Played(), Names{"music-a"});

    SoundManager::SetSoundsActive(true);
    // Turning sound on starts the waiting clip. The click asked for while sound was off is missing
    // from the list, so effects are dropped, not queued.
    EXPECT_EQ(Played(), (Names{"music-a", "music-b"}));
    EXPECT_TRUE(Manager().MusicSource().IsPlaying());
    SoundManager::PlayFX(SoundFX::Click);
    EXPECT_EQ(Played().back(), "click");
}

TEST_F(SoundManagerTest, StoredSwitchesAreAppliedAtStartUp) {
    CookiesStorage::Instance()->SetBool(CookiesStorageKey::SoundsEnabled, false);
    CookiesStorage::Instance()->SetBool(CookiesStorageKey::HapticsEnabled, false);
    // The flags were written straight to the store, so this call is what carries them into the
    // live switches.
    SoundSettings::ApplyStored();
    EXPECT_FALSE(Manager().SoundsActive());
    EXPECT_FALSE(Haptics::HapticsEnabled());
    // Goes beyond reading the switches: an effect and a haptic are requested, and neither may
    // leave a record.
    SoundManager::PlayFX(SoundFX::Keyboard);
    Haptics::Play(HapticType::Selection);
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(Haptics::Played().empty());
}

TEST_F(SoundManagerTest, HapticsAreRecordedOnlyWhileATestAsks) {
    Haptics::SetRecording(false);
    // Haptics are still enabled here and only the recording is off, so the empty list is not
    // caused by the switch.
    for (int i = 0; i < 3; ++i) Haptics::Play(HapticType::Selection);
    EXPECT_TRUE(Haptics::Played().empty()) << "the game keeps no record, however long it runs";
    Haptics::SetRecording(true);
    Haptics::Play(HapticType::Success);
    EXPECT_EQ(Haptics::Played(), std::vector<HapticType>{HapticType::Success});
}

TEST_F(SoundManagerTest, AbsentSwitchesMeanSoundAndHapticsOn) {
    // Both live switches are turned off first. Since the fresh store holds no flags, ending up on
    // proves that ApplyStored set them and did not merely leave them alone.
    SoundManager::SetSoundsActive(false);
    Haptics::SetHapticsEnabled(false);
    SoundSettings::ApplyStored();
    EXPECT_TRUE(Manager().SoundsActive());
    EXPECT_TRUE(Haptics::HapticsEnabled());
}

TEST_F(SoundManagerTest, TheToggleClickIsHeardWhenSoundGoesOffNotWhenItComesOn) {
    // Returns the new state. The click goes out under the old setting: on to off is heard, off to
    // on is not, so two toggles leave one click. Haptics stay on throughout, which gives two
    // Selection entries.
    EXPECT_FALSE(SoundSettings::ToggleSounds());
    EXPECT_FALSE(CookiesStorage::Instance()->GetBool(CookiesStorageKey::SoundsEnabled));
    EXPECT_EQ(Played(), Names{"click"});
    EXPECT_TRUE(SoundSettings::ToggleSounds());
    EXPECT_TRUE(CookiesStorage::Instance()->GetBool(CookiesStorageKey::SoundsEnabled));
    EXPECT_EQ(Played(), Names{"click"});
    EXPECT_EQ(Haptics::Played(), (std::vector<HapticType>{HapticType::Selection, HapticType::Selection}));
}

// The mirror case: the haptic goes out under the old haptics setting, so two toggles leave one
// Selection, while sound stays on and both clicks are recorded.
TEST_F(SoundManagerTest, TheHapticsToggleIsFeltWhenHapticsGoOffNotWhenTheyComeOn) {
    EXPECT_FALSE(SoundSettings::ToggleHaptics());
    EXPECT_FALSE(CookiesStorage::Instance()->GetBool(CookiesStorageKey::HapticsEnabled));
    EXPECT_TRUE(SoundSettings::ToggleHaptics());
    EXPECT_EQ(Haptics::Played(), std::vector<HapticType>{HapticType::Selection});
    EXPECT_EQ(Played(), (Names{"click", "click"}));
}

}  // namespace
