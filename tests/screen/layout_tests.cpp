// Every popup, panel and button of the game laid out in each language of the strings files, as
// the game shows them: a label's text must stay in its rectangle and clear of the other texts and
// the buttons beside it. A new screen or state joins by a row of `Surfaces()`.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/localisation/localizer.h"
#include "framework/storage/cookies_storage.h"
#include "platform/sequences/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "screen/game_fixture.h"
#include "screen/layout_check.h"
#include "screen/start_scene_controller.h"
#include "ui/feedback/title_animator.h"
#include "ui/feedback/validation_animator.h"
#include "ui/panels/end_game_view.h"
#include "ui/panels/level_rating_panel.h"
#include "ui/panels/progress_panel.h"
#include "ui/popups/action_popup.h"
#include "ui/popups/daily_reward_popup.h"
#include "ui/popups/free_coins_popup.h"
#include "ui/popups/hint_joker_button.h"
#include "ui/popups/hint_popup.h"
#include "ui/popups/message_popup.h"
#include "ui/popups/privacy_popup.h"
#include "ui/popups/promote_hint_popup.h"
#include "ui/popups/rating_popup.h"
#include "ui/popups/reward_popup.h"
#include "ui/popups/settings_popup.h"

namespace {

using namespace ScreenTests;
using Korvane::Core::Localization::Localizer;
using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;
using Vantle::Controllers::GameSceneController;

// One screen or state to look at: `show` puts it on screen and answers the object to check;
// `hide` takes it away again.
struct Surface {
    // Tells the failures of one surface from those of another.
    const char* name;
    // The returned object is checked after further frames have run, so it must stay alive until
    // `hide`.
    std::function<Platform::GameObject&(GameSceneController&)> show;
    std::function<void(GameSceneController&)> hide;
};

// A popup of the screen, opened by `open` and closed by its dismissal.
template <class Popup>
Surface PopupShown(const char* name, Popup* GameSceneController::*popup, std::function<void(Popup&)> open) {
    // The popup is given as a pointer to a member, so the row can be built before any screen
    // exists and finds its popup when it is run.
    return {name,
            [popup, open](GameSceneController& screen) -> Platform::GameObject& {
                open(*(screen.*popup));
                return (screen.*popup)->GetGameObject();
            },
            [popup](GameSceneController& screen) { (screen.*popup)->Dismiss(); }};
}

// The feedback title with one of its texts, where the title shows it over the picture.
Surface FeedbackTitle(const char* key) {
    // The key serves both as the row's name and as the text to look up. The closures keep the
    // pointer and not a copy, so it must outlive the list, as the literals in Surfaces do.
    return {key,
            [key](GameSceneController& screen) -> Platform::GameObject& {
                Vantle::UI::TitleAnimator& title = *screen.validationAnimator->titleAnimator.Get();
                title.title->SetText(Localizer::String(key));
                // Running tweens are cancelled before opacity and scale are set, or they could go
                // on changing both while the surface settles. Full opacity matters too:
                // CheckLayout skips what is transparent and would find no text.
                Platform::Tweens::CancelAll(&title);
                title.GetComponent<Platform::UI::CanvasGroup>()->SetAlpha(1);
                title.GetTransform().SetLocalScale({1, 1, 1});
                return title.GetGameObject();
            },
            [](GameSceneController& screen) { screen.validationAnimator->Prepare(); }};
}

// The rows run in this order on one and the same screen, and some lean on it. The settings popup
// is shown with its switches on before a later row turns them off, and the progress panel after a
// vote needs the panel that the row before it left open.
std::vector<Surface> Surfaces() {
    using Game = GameSceneController;
    using Vantle::UI::ActionPopup;
    const auto plain = [](ActionPopup& popup) { popup.Display({}); };
    return {
        {"game screen", [](Game& screen) -> Platform::GameObject& { return *screen.canvas; }, [](Game&) {}},
        PopupShown<ActionPopup>("error popup", &Game::errorPopup, plain),
        PopupShown<ActionPopup>("tutorial popup", &Game::tutoPopup, plain),
        PopupShown<ActionPopup>("what's new popup", &Game::whatsNewPopup, plain),
        PopupShown<Vantle::UI::HintPopup>("hint popup", &Game::hintPopup, [](auto& popup) {
            popup.Setup(15);
            popup.Display({});
        }),
        {"hint promotion",
         [](Game& screen) -> Platform::GameObject& {
             // The popup is placed by the position of the hint button, which belongs to the
             // screen. PopupShown hands its opener only the popup, so this row is written out in
             // full.
             screen.promoteHintPopup->Display(screen.hintJokerButton->GetTransform().Position(), {});
             return screen.promoteHintPopup->GetGameObject();
         },
         [](Game& screen) { screen.promoteHintPopup->Dismiss(); }},
        PopupShown<Vantle::UI::RewardPopup>("rank reward popup", &Game::rewardPopup, [](auto& popup) {
            popup.Setup(150);
            popup.Display({});
        }),
        PopupShown<Vantle::UI::DailyRewardPopup>("daily gift popup", &Game::dailyRewardPopup, [](auto& popup) {
            popup.Setup(10);
            popup.Display([](bool) {});
        }),
        {"free coins offer, with the promoted app of the catalogue",
         [](Game& screen) -> Platform::GameObject& {
             // The screen opens this popup itself, with whatever it sets up for the offer, so the
             // row cannot go through PopupShown either.
             screen.DisplayFreeCoinsOffer();
             return screen.freeCoinsPopup->GetGameObject();
         },
         [](Game& screen) { screen.freeCoinsPopup->Dismiss(); }},
        PopupShown<Vantle::UI::SettingsPopup>("settings popup, switches on", &Game::settingsPopup,
                                              [](auto& popup) { popup.Display({}, {}); }),
        PopupShown<Vantle::UI::SettingsPopup>("settings popup, switches off", &Game::settingsPopup, [](auto& popup) {
            // The settings are stored before the popup opens and both buttons are refreshed after
            // it, so they show the stored values. Nothing sets them back, so the rows that follow
            // run with both switched off.
            CookiesStorage::Instance()->SetBool(CookiesStorageKey::HapticsEnabled, false);
            CookiesStorage::Instance()->SetBool(CookiesStorageKey::SoundsEnabled, false);
            popup.Display({}, {});
            popup.RefreshHapticsButton();
            popup.RefreshSoundsButton();
        }),
        PopupShown<Vantle::UI::PrivacyPopup>("privacy popup", &Game::privacyPopup, [](auto& popup) { popup.Display({}); }),
        PopupShown<Vantle::UI::RatingPopup>("rating popup", &Game::ratingPopup, [](auto& popup) { popup.Display({}); }),
        {"progress panel with the like question",
         [](Game& screen) -> Platform::GameObject& {
             // Its `hide` does nothing: the panel stays up for the next row, whose `hide` switches
             // the overlay off for both.
             screen.progressPanel->Display(12, 40, 60, 100, true, {}, {}, {}, {});
             return *screen.progressPanel->overlay.Get();
         },
         [](Game&) {}},
        {"progress panel after a vote",
         [](Game& screen) -> Platform::GameObject& {
             // Changes the panel that is already open and does not open one, so this row cannot
             // run on its own.
             screen.progressPanel->rateLevelPanel->ShowThanks();
             return *screen.progressPanel->overlay.Get();
         },
         [](Game& screen) { screen.progressPanel->overlay->SetActive(false); }},
        FeedbackTitle("lbl.feedback.valid.1"),
        FeedbackTitle("lbl.feedback.valid.2"),
        FeedbackTitle("lbl.feedback.valid.3"),
        FeedbackTitle("lbl.feedback.valid.4"),
        FeedbackTitle("lbl.feedback.success"),
        {"end of the game, with the promoted apps of the catalogue",
         [](Game& screen) -> Platform::GameObject& {
             screen.endgameView->Display();
             return screen.endgameView->GetGameObject();
         },
         [](Game& screen) { screen.endgameView->Dismiss(); }},
    };
}

// The parameter is the locale code, and each one gets a fixture of its own, with a fresh folder,
// server and run.
class LayoutTest : public GameTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The real packs: every language's own themes must fit the card.
    LayoutTest() : GameTest(VANTLE_BUNDLED_PACKS) {}

    // Animations end in time, not in frames: coarse frames keep the test quick.
    void Settle(double seconds) {
        // A duration that is no multiple of a quarter second is rounded up: 3 seconds take 12
        // frames, 0.6 seconds take 3.
        for (double passed = 0; passed < seconds; passed += 0.25) run->Host().StepFrame(0.25);
    }

    void ExpectNoFault(const std::string& where, Platform::GameObject& root) {
        // CheckLayout reads rectangles as they are, so pending layout changes, such as a text just
        // set, are applied first.
        Platform::UI::Canvas::ForceUpdateCanvases();
        const LayoutTests::LayoutReport report = LayoutTests::CheckLayout(root);
        // A surface that failed to open would have no texts and so no faults; this keeps it from
        // passing unnoticed.
        EXPECT_GT(report.texts, 0u) << where << " shows no text to look at";
        // One failure for each fault, none of them fatal, so a single run lists the faults of all
        // surfaces in a language.
        for (const std::string& fault : report.faults) ADD_FAILURE() << where << ": " << fault;
    }
};

TEST_P(LayoutTest, EveryTextStaysInItsBoxAndClearOfTheRest) {
    // Launch passes the locale on to the run it creates, so it has to be set before.
    locale = GetParam();
    Launch();
    // The start screen is checked before WaitForLevel moves on to the game screen. The assertion
    // is fatal because the next line dereferences the controller.
    ASSERT_TRUE(RunUntil([] { return Platform::FindObjectOfType<Vantle::Controllers::StartSceneController>() != nullptr; }));
    ExpectNoFault("start screen", Platform::FindObjectOfType<Vantle::Controllers::StartSceneController>()->GetGameObject());
    WaitForLevel();
    GameSceneController& screen = *Screen();
    // Keeps the highlight of the hint button from coming up by itself while the surfaces are
    // checked.
    screen.UnscheduleHintJokerHighlight();
    for (const Surface& surface : Surfaces()) {
        Platform::GameObject& root = surface.show(screen);
        // Opening animations must be over before measuring, as a popup still moving, scaling or
        // fading in would give other rectangles or no visible text.
        Settle(3);
        ExpectNoFault(surface.name, root);
        surface.hide(screen);
        // Gives the closing surface time to go before the next one opens on the same screen.
        Settle(0.5);
    }
}

// The locale code becomes the test's name. GoogleTest allows only letters, digits and underscores
// there, so es_MX fits as it is, while a code with a hyphen would need converting.
INSTANTIATE_TEST_SUITE_P(EveryLocale, LayoutTest,
                         ::testing::Values("de", "en", "es", "es_MX", "fr", "it", "nl", "pt", "ru", "tr"),
                         [](const ::testing::TestParamInfo<const char*>& locale) { return std::string(locale.param); });

}  // namespace
