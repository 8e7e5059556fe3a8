/*
 * Taps the switches and buttons of the settings popup and compares three things that must agree:
 * the stored flag, the live sound or haptics state, and the label text. Labels are compared with
 * the English strings looked up by key, so rewording a string does not break a test. Closing is
 * checked by the order in which callbacks append to a list.
 */
#include "ui/popups/settings_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/storage/cookies_storage.h"
#include "popup_fixture.h"

namespace {

using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;
using Vantle::Appendix::SoundManager;
using Vantle::UI::SettingsPopup;
using Names = std::vector<std::string>;
namespace Haptics = Vantle::Appendix::Haptics;

class SettingsPopupTest : public PopupTests::PopupTest {
protected:
    // Reads the store directly, apart from the live state, so a switch that changed only one of
    // them is noticed.
    bool Stored(const CookiesStorageKey& key) { return CookiesStorage::Instance()->GetBool(key); }
    void Open(SettingsPopup::Callback onClose = nullptr, SettingsPopup::Callback onPrivacy = nullptr) {
        popup.Display(std::move(onClose), std::move(onPrivacy));
        host.Advance(0.3);
    }

    SettingsPopup& popup = SettingsPopup::Create(canvas);
};

TEST_F(SettingsPopupTest, TheLabelsFollowTheStoredSwitchesWhenFirstShown) {
    // The popup member has already been created here, so the label can be right only if the popup
    // reads the store after creation.
    CookiesStorage::Instance()->SetBool(CookiesStorageKey::HapticsEnabled, false);
    Open();
    EXPECT_EQ(Utf8(popup.hapticsLabel->Text()), English("lbl.settings.haptics.off"));
    // Nothing was stored for sounds, and an absent switch counts as on.
    EXPECT_EQ(Utf8(popup.soundsLabel->Text()), English("lbl.settings.sounds.on"));
}

TEST_F(SettingsPopupTest, TheSoundSwitchStoresTheFlagFlipsTheLabelAndSilencesTheMusicAtOnce) {
    Open();
    Tap(popup.GetGameObject(), "Card/SoundsButton");
    EXPECT_FALSE(Stored(CookiesStorageKey::SoundsEnabled));
    EXPECT_FALSE(SoundManager::Instance()->SoundsActive());
    EXPECT_FALSE(SoundManager::Instance()->MusicSource().GetGameObject().ActiveSelf());
    EXPECT_EQ(Utf8(popup.soundsLabel->Text()), English("lbl.settings.sounds.off"));
    // The click is played before the flag flips. Played after it, the sound would already be off
    // and this list empty.
    EXPECT_EQ(Platform::Audio::Played(), Names{"click"}) << "the click is heard with the old setting";

    // Drops the first click so that the list below covers the second tap alone.
    ClearFeedback();
    Tap(popup.GetGameObject(), "Card/SoundsButton");
    EXPECT_TRUE(Stored(CookiesStorageKey::SoundsEnabled));
    EXPECT_TRUE(SoundManager::Instance()->SoundsActive());
    EXPECT_EQ(Utf8(popup.soundsLabel->Text()), English("lbl.settings.sounds.on"));
    EXPECT_EQ(Platform::Audio::Played(), Names{}) << "no click while sound was off";
}

TEST_F(SettingsPopupTest, TheHapticsSwitchStoresTheFlagAndTurnsThePackageSwitch) {
    Open();
    Tap(popup.GetGameObject(), "Card/HapticsButton");
    EXPECT_FALSE(Stored(CookiesStorageKey::HapticsEnabled));
    EXPECT_FALSE(Haptics::HapticsEnabled());
    EXPECT_EQ(Utf8(popup.hapticsLabel->Text()), English("lbl.settings.haptics.off"));
    // The second tap must undo the first in the store, the live state and the label alike.
    Tap(popup.GetGameObject(), "Card/HapticsButton");
    EXPECT_TRUE(Stored(CookiesStorageKey::HapticsEnabled));
    EXPECT_TRUE(Haptics::HapticsEnabled());
    EXPECT_EQ(Utf8(popup.hapticsLabel->Text()), English("lbl.settings.haptics.on"));
}

TEST_F(SettingsPopupTest, ThePrivacyButtonRunsThePrivacyCallbackThenTheCloseCallback) {
    std::vector<std::string> ran;
    Open([&] { ran.push_back("close"); }, [&] { ran.push_back("privacy"); });
    Tap(popup.GetGameObject(), "Card/PrivacyButton");
    // The privacy callback comes first, and the popup still closes and runs its close callback
    // afterwards.
    EXPECT_EQ(ran, (Names{"privacy", "close"}));
    EXPECT_FALSE(popup.IsDisplay());
}

TEST_F(SettingsPopupTest, TheCloseButtonRunsOnlyTheCloseCallbackOnce) {
    std::vector<std::string> ran;
    Open([&] { ran.push_back("close"); }, [&] { ran.push_back("privacy"); });
    Tap(popup.GetGameObject(), "Card/CloseButton");
    // A second close on a popup that is already closed must not run the callback again.
    popup.ClosePopup();
    EXPECT_EQ(ran, Names{"close"});
    EXPECT_FALSE(popup.IsDisplay());
}

}  // namespace
