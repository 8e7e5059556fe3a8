// The game played end to end in the headless host against the reference level server: start-up,
// a level typed on the on-screen keyboard to its end, the progress panel and the next level, a
// dead server and its retry, and a restart that resumes the level in play.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/navigation/navigation.h"
#include "framework/storage/cookies_storage.h"
#include "game/data/database.h"
#include "platform/ui/image.h"
#include "platform/store/preferences.h"
#include "ui/sound/sound_manager.h"
#include "ui/panels/background_panel.h"
#include "game/data/player_wallet.h"
#include "framework/storage/statistics_storage.h"
#include "rules/models/level_progression_record.h"
#include "platform/base/text.h"
#include "platform/sdk/ad_mediation_sdk.h"
#include "screen/game_fixture.h"
#include "server/backend_api.h"
#include "services/consent/privacy.h"
#include "ui/answers/answer_cell.h"
#include "ui/answers/answer_list.h"
#include "ui/answers/input_textfield.h"
#include "ui/panels/loading_bar.h"
#include "ui/panels/picture_panel.h"
#include "ui/panels/progress_panel.h"
#include "ui/popups/action_popup.h"
#include "ui/popups/hint_joker_button.h"
#include "ui/popups/message_popup.h"

namespace {

using namespace ScreenTests;
using Korvane::Core::Controllers::Scenes::Navigation;
using Vantle::Appendix::Privacy;
using Vantle::UI::AnswerCell;

// The first level of the bundled English pack and its seven answers, rank 1 first.
const std::vector<std::u16string> RainyDayAnswers = {u"WATCH TV", u"READ",  u"SLEEP", u"PLAY GAMES",
                                                     u"WATCH MOVIES", u"BAKE", u"CLEAN"};

// The helpers that read the theme and the cells dereference Screen(), so they are for use only
// once the game screen is shown.
class LevelFlowTest : public GameTest {
protected:
    std::u16string Theme() const { return Screen()->picturePanel->label->Text(); }
    // What the cell of that rank shows: the answer once revealed, its masked letters before.
    std::u16string Cell(int rank) const { return Screen()->answerList->GetRankedCell(rank)->contentLabel->Text(); }
    // One hidden letter is enough, so an answer partly revealed by hints still counts as masked.
    static bool Masked(const std::u16string& shown) { return shown.find(AnswerCell::HiddenSymbol) != std::u16string::npos; }

    // Types the guess and lets its feedback play out.
    void Guess(std::u16string_view guess) {
        TapGuess(guess);
        // Tests that need to act in the middle of the feedback call TapGuess instead.
        Advance(4);
    }
    // The first level with every answer but the last ("CLEAN") found, as a player would have it
    // by then, resumed after a restart.
    void LaunchWithOnlyTheLastAnswerLeft() {
        Launch();
        WaitForLevel();
        // One answer really played leaves a stored progression, which the next line dereferences
        // and then edits.
        Guess(u"READ");
        Vantle::Models::LevelProgressionRecord record = *Vantle::Data::Database::GetLevelProgression();
        // Indexes count from 0 in the order of RainyDayAnswers, listed as they were found: READ is
        // 1 and WATCH TV is 0. The texts below follow the same order, and index 6, CLEAN, is the
        // one left out.
        record.indexAnswersFound = {1, 0, 2, 3, 4, 5};
        record.userAnswers = {u"READ", u"WATCH TV", u"SLEEP", u"PLAY GAMES", u"WATCH MOVIES", u"BAKE"};
        Vantle::Data::Database::SetLevelProgression(record);
        // The running screen has already loaded its progression; a restart makes the game read the
        // edited record.
        Kill();
        Launch();
        WaitForLevel();
    }
    // How often the game asked whether the player allows notifications.
    int PermissionRequests() const {
        // The log lies in the test's folder and is read from its start each time, so the count
        // covers all runs of the test so far. It counts lines, and a log that cannot be opened
        // gives 0.
        std::ifstream log(folder / "events.jsonl");
        int requests = 0;
        for (std::string line; std::getline(log, line);) requests += line.find("\"permission_requested\"") != std::string::npos ? 1 : 0;
        return requests;
    }
};

TEST_F(LevelFlowTest, StartUpBringsTheServicesUpInOrderAndOpensTheGameScreenAfterTheFullBar) {
    std::vector<std::string> journal;
    // Subscribed before Launch so that nothing announced during start-up is missed. Both handlers
    // write to one journal, which keeps the order between the two events.
    const auto consent = Privacy::OnConsentUpdated.Subscribe([&](Privacy::ConsentType type, Privacy::Consent value) {
        if (type == Privacy::ConsentType::Analytics) {
            // Notes whether the ads were initialized at the very moment of the consent, so the
            // order of the two services can be checked as plain text.
            journal.push_back(std::string("consent ") + (value == Privacy::Consent::Agree ? "agree" : "other") +
                              (Platform::Sdk::AdMediationSdk::Shared().IsInitialized() ? " after ads" : " before ads"));
        }
    });
    const auto shown = Navigation::OnSceneDidShow.Subscribe([&](const std::string& scene, bool) { journal.push_back("shown " + scene); });
    // The ad engine takes its time to start, so the bar's first fill can be seen on its own.
    Launch(std::nullopt, {.initializationSeconds = 2, .fillRate = 0});
    // At 0.6 seconds the ad network, which needs 2, still holds the start-up back, so the bar
    // rests at its first fill.
    Advance(0.6);
    auto* bar = Platform::FindObjectOfType<Vantle::UI::LoadingBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 0.05f);
    EXPECT_EQ(Screen(), nullptr);

    // No real progress is negative, so the check below also fails if no bar was ever seen.
    float barWhenShown = -1;
    ASSERT_TRUE(RunUntil([&] {
        // Sampled on each round before the screen is looked for, so the last value kept is the one
        // the bar had when the game screen came up.
        if (auto* live = Platform::FindObjectOfType<Vantle::UI::LoadingBar>()) barWhenShown = live->CurrentProgress();
        return Screen() != nullptr;
    }));
    EXPECT_FLOAT_EQ(barWhenShown, 1.0f);
    // Comparing the whole journal also proves that neither event came twice and that consent came
    // before the screen.
    EXPECT_EQ(journal, (std::vector<std::string>{"consent agree after ads", "shown Game"}));
    EXPECT_EQ(Privacy::GetConsent(Privacy::ConsentType::Analytics), Privacy::Consent::Agree);
    // The handlers refer to locals of this test, so they must not stay subscribed once it returns.
    Privacy::OnConsentUpdated.Unsubscribe(consent);
    Navigation::OnSceneDidShow.Unsubscribe(shown);
}

TEST_F(LevelFlowTest, AStoredRefusalOfAnalyticsIsKeptAndAnnouncedAtStart) {
    Launch();
    ASSERT_TRUE(RunUntil([this] { return Screen() != nullptr; }));
    // Stored before the subscription below, so `heard` holds only what the second start announces.
    Privacy::SetConsent(Privacy::ConsentType::Analytics, Privacy::Consent::Disagree, false);
    std::vector<Privacy::Consent> heard;
    const auto consent = Privacy::OnConsentUpdated.Subscribe([&](Privacy::ConsentType type, Privacy::Consent value) {
        if (type == Privacy::ConsentType::Analytics) heard.push_back(value);
    });
    Kill();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return Screen() != nullptr; }));
    // Exactly one entry: the second start announces the stored refusal and does not first agree,
    // as a start with nothing stored does.
    EXPECT_EQ(heard, std::vector<Privacy::Consent>{Privacy::Consent::Disagree});
    EXPECT_EQ(Privacy::GetConsent(Privacy::ConsentType::Analytics), Privacy::Consent::Disagree);
    Privacy::OnConsentUpdated.Unsubscribe(consent);
}

TEST_F(LevelFlowTest, ALevelTypedOnTheKeyboardEndsWithTheProgressPanelAndLeadsToTheNextLevel) {
    Launch();
    WaitForLevel();
    EXPECT_EQ(Theme(), u"Name something people do on a rainy day");
    EXPECT_TRUE(Masked(Cell(2)));

    Guess(u"READ");
    EXPECT_EQ(Cell(2), u"READ");
    // Not among the answers; the field must come back empty for the next guess.
    Guess(u"UMBRELLA");
    EXPECT_EQ(Screen()->textfield->GetInput(), u"");
    for (const std::u16string& answer : RainyDayAnswers) {
        // READ was found above, so the loop types the other six and the last of them ends the
        // level.
        if (answer != u"READ") Guess(answer);
    }
    Vantle::UI::ProgressPanel& panel = *Screen()->progressPanel;
    // The overlay can be up before its button accepts taps, so both are awaited before the tap
    // below.
    ASSERT_TRUE(RunUntil([&] { return panel.overlay->ActiveInHierarchy() && panel.nextButton->Interactable(); }));
    // Counts completed levels, so it is 1 here while the next level's label reads 2.
    EXPECT_EQ(Vantle::Data::Database::GetLastLevel(), 1);

    Tap(panel.nextButton->GetGameObject());
    WaitForLevel();
    EXPECT_EQ(Theme(), u"Name an animal people keep as a pet");
    EXPECT_EQ(Screen()->picturePanel->levelLabel->Text(), u"2");
}

TEST_F(LevelFlowTest, AGuessDuringTheFeedbackOfAnotherCutsItShortAndWritesTheEarlierAnswerAtOnce) {
    Launch();
    WaitForLevel();
    // TapGuess does not wait, so the second wrong guess arrives during the feedback of the first.
    // The hint button stays off meanwhile and is back two seconds later.
    TapGuess(u"UMBRELLA");
    TapGuess(u"PUDDLE");
    EXPECT_FALSE(Screen()->hintJokerButton->Interactable());
    Advance(2);
    EXPECT_TRUE(Screen()->hintJokerButton->Interactable());

    TapGuess(u"READ");
    // Half a second in, READ is accepted but its cell is still masked. The next guess cuts that
    // feedback short, so READ must show without further waiting, while SLEEP still needs its own
    // time.
    Advance(0.5);
    EXPECT_TRUE(Masked(Cell(2)));
    TapGuess(u"SLEEP");
    EXPECT_EQ(Cell(2), u"READ");
    Advance(4);
    EXPECT_EQ(Cell(3), u"SLEEP");
}

TEST_F(LevelFlowTest, ADeadServerShowsTheErrorPopupWhoseRetryLoadsTheLevel) {
    // No server is meant to answer at this local port, so the first level request fails and the
    // popup opens.
    Launch("http://127.0.0.1:1/v8");
    ASSERT_TRUE(RunUntil([this] { return Screen() != nullptr && Screen()->errorPopup->IsDisplay(); }));
    EXPECT_FALSE(LevelReady());

    // Changed in the running game, so the retry reaches the live server without a restart.
    Vantle::Data::BackendAPI::Instance()->SetEndpointURL(server.EndpointURL());
    Tap(Vantle::UI::MessagePopup::ActionButtonOf(*Screen()->errorPopup).GetGameObject());
    WaitForLevel();
    EXPECT_EQ(Theme(), u"Name something people do on a rainy day");
}

TEST_F(LevelFlowTest, ARestartResumesTheLevelInPlayWithItsFoundAnswers) {
    Launch();
    WaitForLevel();
    Guess(u"SLEEP");
    Guess(u"BAKE");
    // No time is given to save, so the answers found must already be in the store by now.
    Kill();

    Launch();
    WaitForLevel();
    EXPECT_EQ(Theme(), u"Name something people do on a rainy day");
    EXPECT_EQ(Cell(3), u"SLEEP");
    EXPECT_EQ(Cell(6), u"BAKE");
    EXPECT_TRUE(Masked(Cell(1)));
    // A level still in play does not count as completed, even with answers found.
    EXPECT_EQ(Vantle::Data::Database::GetLastLevel(), 0);
}

TEST_F(LevelFlowTest, APlayerWhoLeavesRightAfterTheLastAnswerGetsItsPointsAndPanelAtTheNextStart) {
    LaunchWithOnlyTheLastAnswerLeft();
    TapGuess(u"CLEAN");
    Advance(1);  // the feedback of the last answer is still playing
    // The moment this test is about: the level already counts as completed, but its points are not
    // yet paid. The assertions are fatal because the rest means nothing unless the run ends within
    // this gap.
    ASSERT_EQ(Vantle::Data::Database::GetLastLevel(), 1);
    ASSERT_EQ(Vantle::Data::Database::GetProgressionPoints(), 0);
    Kill();

    Launch();
    // WaitForLevel would not do here, since this start opens the panel of the finished level
    // first. Screen() is tested first because it is null during start-up.
    ASSERT_TRUE(RunUntil([this] {
        return Screen() != nullptr && Screen()->progressPanel->overlay->ActiveInHierarchy() &&
               Screen()->progressPanel->nextButton->Interactable();
    }));
    // Kept to compare after one more restart, which must neither pay again nor show the panel
    // again.
    const std::int32_t paid = Vantle::Data::Database::GetProgressionPoints();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Screen()->progressPanel->levelLabel->Text(), u"Level 1") << "the panel of the level finished";
    Tap(Screen()->progressPanel->nextButton->GetGameObject());
    WaitForLevel();
    EXPECT_EQ(Theme(), u"Name an animal people keep as a pet");

    Kill();
    Launch();
    WaitForLevel();
    EXPECT_FALSE(Screen()->progressPanel->overlay->ActiveInHierarchy()) << "the panel shows once";
    EXPECT_EQ(Vantle::Data::Database::GetProgressionPoints(), paid);
    EXPECT_EQ(Theme(), u"Name an animal people keep as a pet");
}

TEST_F(LevelFlowTest, AHintThatCompletesTheLastAnswerEndsTheLevel) {
    LaunchWithOnlyTheLastAnswerLeft();
    Korvane::Core::Storage::CookiesStorage::Instance()->SetBool(Korvane::Core::Storage::CookiesStorageKey::TutoHint, true);
    // Ten hints cover the five taps at most that the loop makes. The loop also stops as soon as
    // the level counts as completed, so no tap follows the hint that ended it.
    Vantle::Data::PlayerWallet::SetCurrency(10, Vantle::Data::Currency::HintJoker);
    Vantle::UI::ProgressPanel& panel = *Screen()->progressPanel;
    // "CLEAN" has five letters: at most five hints reveal it.
    for (int hint = 0; hint < 5 && Vantle::Data::Database::GetLastLevel() == 0; ++hint) {
        Tap(Screen()->hintJokerButton->Button().GetGameObject());
        Advance(0.5);
    }
    EXPECT_EQ(Vantle::Data::Database::GetLastLevel(), 1);
    EXPECT_EQ(Cell(7), u"CLEAN");
    ASSERT_TRUE(RunUntil([&] { return panel.overlay->ActiveInHierarchy() && panel.nextButton->Interactable(); }));
}

// The ad rules after the progress panel: an interstitial when one is due, else the question
// whether the player allows notifications; the next level follows either way.
TEST_F(LevelFlowTest, AfterTheProgressPanelADueAdShowsElseNotificationsAreAskedFor) {
    // Naming the settings here leaves the fill rate at the network's own default instead of the 0
    // that Launch passes when given none, so ads can be shown. The short delays have them ready
    // early.
    Launch(std::nullopt, {.initializationSeconds = 0.1, .loadLatencySeconds = 0.1});
    WaitForLevel();
    const auto closePanel = [this] {
        // Hands the screen a finished level directly, so the panel opens without any typing.
        Screen()->OnGameLevelCompleted(Vantle::Models::Level(), Vantle::Models::GameResult(100, 20, 10, 50, 3));
        Vantle::UI::ProgressPanel& panel = *Screen()->progressPanel;
        ASSERT_TRUE(RunUntil([&] { return panel.nextButton->Interactable(); }));
        Tap(panel.nextButton->GetGameObject());
        Advance(1);
    };

    closePanel();
    EXPECT_FALSE(Screen()->AdDisplayed()) << "no interstitial before the third level";
    // The log keeps growing, so the same total of 1 after the second panel means that no further
    // request was made.
    EXPECT_EQ(PermissionRequests(), 1);
    WaitForLevel();

    // Raises the stored count of games well past the first levels, so that an interstitial is due
    // at the next panel.
    Korvane::Core::Storage::StatisticsStorage::Instance()->SetInt(Korvane::Core::Storage::StatisticsStorageKey::CountGame, 12);
    closePanel();
    EXPECT_TRUE(Screen()->AdDisplayed());
    EXPECT_EQ(PermissionRequests(), 1) << "an ad shown asks nothing more";
}

TEST_F(LevelFlowTest, BackgroundAndMusicChangeWithEveryBlockOfTenLevels) {
    struct BlockCase {
        int completed;
        int block;  // 1-based, as the files are numbered
    };
    // The block is completed / 10 % 3 + 1: 9 gives 1, 10 gives 2, 29 gives 3, and 30 wraps round
    // to 1. The cases sit on both sides of the changes.
    const BlockCase cases[] = {{0, 1}, {9, 1}, {10, 2}, {29, 3}, {30, 1}};
    Launch();
    WaitForLevel();
    for (const BlockCase& c : cases) {
        // Adds the number of completed levels to any failure message of this round.
        SCOPED_TRACE(c.completed);
        // Writes the count straight into the store and starts the game again on the same screen,
        // which spares playing up to thirty levels.
        Platform::PreferenceStore::Shared().SetInt(Vantle::Data::Database::GetLastLevelKey(), c.completed);
        Screen()->StartGame();
        Advance(0.5);
        const std::string number = std::to_string(c.block);
        EXPECT_EQ(Screen()->backgroundPanel->image->GetSprite()->name, "ui/panels/background-" + number + ".svg");
        EXPECT_EQ(Vantle::Appendix::SoundManager::Instance()->MusicSource().Clip()->Name(), "music-" + number);
    }
}

}  // namespace
