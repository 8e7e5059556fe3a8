// What the game screen does with the kinds of level and moments the pack holds: the first level
// ever, a predictive level, a learning level, an empty guess and the end of all levels.
#include <gtest/gtest.h>

#include "framework/storage/cookies_storage.h"
#include "game/data/database.h"
#include "platform/store/preferences.h"
#include "screen/game_fixture.h"
#include "ui/answers/input_textfield.h"
#include "ui/keyboard/virtual_keyboard_optimized.h"
#include "ui/panels/end_game_view.h"
#include "ui/panels/picture_panel.h"
#include "ui/popups/action_popup.h"
#include "ui/popups/hint_joker_button.h"

namespace {

using namespace ScreenTests;

// Ranks of the bundled English pack.
constexpr int PredictiveKitchenLevel = 3;
constexpr int LearningIslandLevel = 9;
// More finished levels than the pack holds, so no level is left to start.
constexpr int PastTheLastLevel = 1000;

class LevelKindsTest : public GameTest {
protected:
    // Makes `completed` the player's count of finished levels and starts the level it leads to.
    void PlayLevelAfter(int completed) {
        // Waits for the level the launch itself brings, so that StartGame below replaces a
        // finished load instead of running into one. A failed ASSERT leaves only this helper; the
        // calling test goes on.
        ASSERT_TRUE(RunUntil([this] { return LevelReady(); }));
        Platform::PreferenceStore::Shared().SetInt(Vantle::Data::Database::GetLastLevelKey(), completed);
        Screen()->StartGame();
        Advance(0.5);
    }
    std::u16string Theme() const { return Screen()->picturePanel->label->Text(); }
};

TEST_F(LevelKindsTest, TheFirstLevelEverExplainsTheGameAndShowsNoWhatsNewNotice) {
    Launch();
    ASSERT_TRUE(RunUntil([this] { return LevelReady(); }));
    Advance(0.5);
    EXPECT_TRUE(Screen()->tutoPopup->IsDisplay());
    EXPECT_FALSE(Screen()->whatsNewPopup->IsDisplay());
    WaitForLevel();
    // By the time WaitForLevel returns, the tutorial must be recorded as seen.
    EXPECT_TRUE(Korvane::Core::Storage::CookiesStorage::Instance()->GetBool(Korvane::Core::Storage::CookiesStorageKey::Tuto));
    EXPECT_FALSE(Screen()->whatsNewPopup->IsDisplay());
}

TEST_F(LevelKindsTest, ANormalLevelOffersEveryKeyAndAPredictiveOneOnlyTheLettersLeft) {
    Launch();
    WaitForLevel();
    // The reference is taken once and read again after the next level starts, so the test also
    // relies on the screen keeping the same keyboard object.
    const auto& keyboard = *Screen()->keyboard;
    EXPECT_TRUE(keyboard.spaceKey->Interactable());
    EXPECT_TRUE(keyboard.KeyFor(u'Q')->Interactable());

    PlayLevelAfter(PredictiveKitchenLevel);
    WaitForLevel();
    EXPECT_EQ(Theme(), u"Name something you find in a kitchen");
    // Space and Q were enabled a level earlier on this same keyboard, so their being off now comes
    // from the predictive level and not from a keyboard that was never enabled.
    EXPECT_FALSE(keyboard.spaceKey->Interactable());
    EXPECT_TRUE(keyboard.KeyFor(u'F')->Interactable());
    EXPECT_FALSE(keyboard.KeyFor(u'Q')->Interactable());
    EXPECT_TRUE(Screen()->hintJokerButton->Interactable());
}

TEST_F(LevelKindsTest, ALearningLevelNeverEnablesTheHintButton) {
    Launch();
    PlayLevelAfter(LearningIslandLevel);
    WaitForLevel();
    EXPECT_EQ(Theme(), u"Name something you would take to a desert island");
    EXPECT_FALSE(Screen()->hintJokerButton->Interactable());
    TapGuess(u"BOOK");
    Advance(4);
    // Checked again after a guess and four seconds, since the button could be off at the start and
    // be enabled once play is under way.
    EXPECT_FALSE(Screen()->hintJokerButton->Interactable());
}

TEST_F(LevelKindsTest, ValidatingAnEmptyFieldOnlyClicks) {
    Launch();
    WaitForLevel();
    const std::int32_t guessesBefore = Screen()->gameEngine->Progression().GetUserTotalAnswers();
    Tap(Screen()->textfield->validateButton->GetGameObject());
    // The tap goes through the button and this call goes straight to the handler, so the empty
    // field is tried by both ways in.
    Screen()->OnValidateButtonClicked();
    Advance(1);
    EXPECT_EQ(Screen()->gameEngine->Progression().GetUserTotalAnswers(), guessesBefore);
}

TEST_F(LevelKindsTest, NoLevelLeftShowsTheEndOfTheGameWithTheKeyboardOff) {
    Launch();
    PlayLevelAfter(PastTheLastLevel);
    // Waits for the end view and not with WaitForLevel, because no level follows here.
    ASSERT_TRUE(RunUntil([this] { return Screen()->endgameView->IsDisplay(); }));
    EXPECT_FALSE(Screen()->keyboard->canvasGroup->Interactable());
    EXPECT_FALSE(Screen()->errorPopup->IsDisplay());
}

}  // namespace
