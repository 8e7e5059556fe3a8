/*
 * Runs a level from request to result. LoadLevel either completes a finished level still in the
 * store or asks the server for one, which StartLevel binds to _progression and restores. Guesses
 * and hints then change _progression, and whichever completes the level calls FinishLevel before
 * its event is raised. NextLevel unbinds the progression and starts the CompleteLevel coroutine,
 * which pays the points after a delay. The finished record in the store links the last steps:
 * FinishLevel writes it and CompleteLevel removes it, so an interrupted result can be resumed.
 */
#include "game/engine/game_engine.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "framework/storage/statistics_storage.h"
#include "game/data/currency.h"
#include "game/data/database.h"
#include "game/data/player_wallet.h"
#include "game/data/saturating.h"
#include "rules/answer_judge.h"
#include "rules/progress_point_manager.h"
#include "rules/toolkit.h"
#include "platform/base/log.h"
#include "server/backend_api.h"
#include "services/analytics/analytics.h"
#include "services/analytics/attribution_manager.h"
#include "services/remoteconfig/remote_config.h"
#include "services/remoteconfig/remote_config_keys.h"

namespace Vantle::Controllers {
namespace {

using Data::Database;
using Data::PlayerWallet;
using Data::SaturatingNext;
using Korvane::Services::Analytics;
using Managers::ProgressPointManager;
using Models::Level;
using Ombrel::Quorvi::Services::AttributionManager;

constexpr std::int64_t NoLevelLeft = 204;
constexpr const char* Gameplay = "main";

template <typename T>
bool Contains(const std::vector<T>& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The part of the total that belongs to the current rank. If the ranks before it add up to 100
// points, a total of 130 gives 30. The subtraction is done in 64 bits and clamped, so the result
// is never negative.
std::int32_t PointsInsideRank(std::int32_t points, std::int32_t rank) {
    const std::int64_t inside = std::int64_t{points} - ProgressPointManager::GetCumulatedProgressRankLimit(rank - 1);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(inside, 0, std::numeric_limits<std::int32_t>::max()));
}

// Jokers can complete answers without a guess, so good may exceed total: 3 guesses and 5 answers
// found give 0 bad answers, not -2.
std::int32_t BadAnswers(std::int32_t total, std::int32_t good) { return std::clamp(total - good, 0, total); }

std::int32_t Count(std::size_t items) {
    return static_cast<std::int32_t>(std::min<std::size_t>(items, std::numeric_limits<std::int32_t>::max()));
}

// What the finished level leaves for its result: who it was and what the player typed and found.
Models::LevelProgressionRecord FinishedRecord(const Level& level, const Models::LevelProgression& progression) {
    Models::LevelProgressionRecord record;
    record.id = level.Id();
    record.locale = level.Locale();
    record.state = level.State();
    record.userAnswers = progression.UserAnswers();
    record.indexAnswersFound = progression.IndexAnswersFound();
    return record;
}

// Must run before the level is paid: the rank and the points inside it are taken from the stored
// total, while this level's points are given separately as earned.
Models::GameResult ResultOfLevel(std::int32_t total, std::int32_t good, std::int32_t bad) {
    const std::int32_t points = Database::GetProgressionPoints();
    const std::int32_t rank = ProgressPointManager::GetProgressRank(points);
    return {ProgressPointManager::GetProgressRankLimit(rank), ProgressPointManager::GetEarnedProgressPoints(good, bad),
            PointsInsideRank(points, rank), ProgressPointManager::GetProgressReward(rank), total};
}

}  // namespace

std::int32_t GameEngine::CurrentLevel() const { return Database::GetLastLevel(); }

void GameEngine::SetCurrentLevel(std::int32_t level) { Database::SetLastLevel(level); }

std::optional<Level::Type> GameEngine::LevelType() const {
    if (!_level) return std::nullopt;
    return _level->State();
}

std::int32_t GameEngine::GoodAnswersCount() const {
    return static_cast<std::int32_t>(_progression.IndexAnswersFound().size());
}

std::int32_t GameEngine::BadAnswersCount() const {
    return BadAnswers(_progression.GetUserTotalAnswers(), GoodAnswersCount());
}

// Clears the progression in memory only. The stored state has to survive until Restore compares it
// with the level received, which is why Reset, which overwrites it, is not used here. The
// progression is unbound until StartLevel, so a guess made meanwhile throws.
void GameEngine::LoadLevel(const Models::Locale& locale) {
    _locale = locale;
    _progression = Models::LevelProgression{};
    _finished = false;
    // A result already on its way pays the stored level itself.
    if (!_completion.IsRunning() && CompleteStoredLevel()) return;
    const std::uint64_t request = ++_loadRequest;
    // The client outlives the game screen, so its answer may come after this engine is gone.
    const Platform::Ref<GameEngine> self(this);
    Data::BackendAPI* api = Data::BackendAPI::Instance();
    if (!api) {
        OnLevelReceived(std::nullopt, std::string("Level server client is not running."), 0);
        return;
    }
    api->GetLevel(Database::GetLastLevel(), locale,
                  [self, request](std::optional<Level> level, std::optional<std::string> error, std::int64_t code) {
                      GameEngine* engine = self.Get();
                      // Two quick calls to LoadLevel number their requests 1 and 2; when answer 1
                      // arrives, the latest number is 2 and the answer is dropped.
                      if (!engine || request != engine->_loadRequest) return;
                      engine->OnLevelReceived(std::move(level), std::move(error), code);
                  });
}

void GameEngine::OnLevelReceived(std::optional<Level> level, std::optional<std::string> error,
                                 std::int64_t responseCode) {
    // The code alone does not end the game: if a level came with it, that level is played.
    if (responseCode == NoLevelLeft && !level) {
        OnGameOver.Invoke();
        return;
    }
    if (level) {
        StartLevel(std::move(*level));
        return;
    }
    const std::string text = error.value_or("No level was received.");
    Platform::Log::Error(text);
    OnLevelAborted.Invoke(text);
}

// The level is moved into _level first because the progression keeps a pointer to it, and on a
// learning level Restore writes saved guesses into it. Subscribers are told only after that, so
// they see the restored state.
void GameEngine::StartLevel(Level level) {
    _level = std::move(level);
    _progression.Initialize(*_level);
    _progression.Restore();
    OnLevelStarted.Invoke(*_level, _progression);
    // Reported before FinishLevel can raise the stored count: with 4 levels completed, this one
    // starts as 5.
    Analytics::TrackLevelStart(SaturatingNext(Database::GetLastLevel()), _level->Id());
    // Nothing else would ever end a level that is complete before its first guess: it ends as
    // after a last hint.
    if (!_progression.AllAnswersFound()) return;
    FinishLevel();
    OnHintUsed.Invoke(_progression.DisplayableAnswers());
}

// Judges the guess in its normal form but also records it as typed, since the typed guesses are
// what FinishLevel posts. The judging methods return an answer index for new and known answers
// alike; IsRevealed then tells the two apart.
void GameEngine::ValidateAnswer(const std::u16string& inputAnswer) {
    const Level& level = LevelInPlay("ValidateAnswer");
    // Everything the guess records is saved once, on the way out.
    const auto held = _progression.HoldSaves();
    const std::u16string guess = Appendix::Toolkit::PreprocessString(inputAnswer);
    _progression.AddBrutPlayerAnswer(inputAnswer);
    // Judged before AddPlayerAnswer: a learning guess uses the number of earlier guesses as its
    // script position, and would be refused as a repeat if it were already recorded.
    const std::optional<std::int32_t> index =
        level.State() == Level::Type::Learning ? JudgeLearningGuess(guess) : JudgeGuess(guess);
    // An empty guess names no answer; counting it would also spend a learning script entry.
    if (!guess.empty()) _progression.AddPlayerAnswer(guess);
    if (!index) {
        Analytics::TrackWrongAnswer(level.Id());
        OnWrongAnswer.Invoke(-1, inputAnswer);
        return;
    }
    // A learning slot holds the guess in its normal form by now, so the typed text is shown
    // instead.
    const std::u16string text = level.State() == Level::Type::Learning
                                    ? inputAnswer
                                    : level.Answers()[static_cast<std::size_t>(*index)];
    // A learning slot filled a moment ago is not yet among the found indices, so it passes as new;
    // the same guess made again stops here.
    if (_progression.IsRevealed(*index)) {
        OnAnswerDuplicated.Invoke(*index + 1, text);
        return;
    }
    AcceptNewAnswer(*index, text);
}

std::optional<std::int32_t> GameEngine::JudgeGuess(const std::u16string& guess) const {
    const AnswerMatch match = JudgeAnswer(guess, _level->PreprocessAnswers(), _locale, _level->PreprocessAlternatives());
    if (!match.Found()) return std::nullopt;
    return match.index;
}

// The script decides by position, not by content: with the script 2, -1, 0 the first distinct
// guess fills slot 2, the second is refused and the third fills slot 0. A guess already in a slot
// returns that slot, so the caller reports a duplicate.
std::optional<std::int32_t> GameEngine::JudgeLearningGuess(const std::u16string& guess) {
    if (guess.empty()) return std::nullopt;
    const auto& slots = _level->Answers();
    if (const auto filled = std::find(slots.begin(), slots.end(), guess); filled != slots.end()) {
        return static_cast<std::int32_t>(filled - slots.begin());
    }
    // A refused guess typed again stays refused. It is not recorded twice either, so it uses up no
    // further script entry.
    if (Contains(_progression.UserAnswers(), guess)) return std::nullopt;
    const auto entry = static_cast<std::size_t>(_progression.GetUserTotalAnswers());
    const std::vector<std::int32_t> script = _level->IndexAnswers().value_or(std::vector<std::int32_t>{});
    // Past the end the script says nothing: such a guess is refused like a -1 entry. A slot that
    // an earlier guess filled keeps that guess.
    if (entry >= script.size() || script[entry] < 0) return std::nullopt;
    const std::int32_t slot = script[entry];
    if (!slots[static_cast<std::size_t>(slot)].empty()) return std::nullopt;
    _level->SetAnswer(static_cast<std::size_t>(slot), guess);
    return slot;
}

// The order matters. The index is recorded first so that AllAnswersFound counts it, and the coins
// are credited before FinishLevel so that the balance it reports includes them. The event comes
// last, when a completed level is already finished in the store.
void GameEngine::AcceptNewAnswer(std::int32_t index, const std::u16string& text) {
    _progression.AddIndexAnswerFound(index);
    const std::int32_t reward =
        Korvane::Services::RemoteConfig::GetInt(Appendix::RemoteConfigKeys::kValidAnswerReward);
    PlayerWallet::Credit(reward, Data::Currency::Coin);
    if (_progression.AllAnswersFound()) FinishLevel();
    Analytics::TrackRightAnswer(_level->Id(), index + 1);
    OnGoodAnswer.Invoke(index + 1, text, reward);
}

// Takes no payment itself. UseJoker draws the letter and credits the reward for each answer that
// letter completes, so the balance may rise here.
void GameEngine::UseHint() {
    const Level& level = LevelInPlay("UseHint");
    if (level.State() == Level::Type::Learning) {
        Platform::Log::Error("No hint in learning mode.");
        return;
    }
    _progression.UseJoker();
    if (_progression.AllAnswersFound()) FinishLevel();
    Analytics::TrackJokerUsed(level.Id());
    OnHintUsed.Invoke(_progression.DisplayableAnswers());
}

// Does nothing on a second call for the same level, so the count, the statistics and the stored
// record change once. The last guess or joker must already be in _progression, because the
// finished record copies its guesses and found indices.
void GameEngine::FinishLevel() {
    if (!_level || !_progression.IsBound() || _finished) return;
    _finished = true;
    Database::SetLastLevel(SaturatingNext(Database::GetLastLevel()));
    if (auto* statistics = Korvane::Core::Storage::StatisticsStorage::Instance()) {
        statistics->Increment(Korvane::Core::Storage::StatisticsStorageKey::CountGame, 1);
    }
    const std::int32_t coins = PlayerWallet::GetAmount(Data::Currency::Coin);
    const std::int32_t total = _progression.GetUserTotalAnswers();
    // Read back after the increment, so it is the rank of the level just finished: 4 completed
    // before gives 5, the number reported at its start.
    const std::int32_t level = Database::GetLastLevel();
    Database::SetFinishedLevel(FinishedRecord(*_level, _progression));
    Analytics::TrackLevelUp(level, _level->Id(), coins, total);
    AttributionManager::TrackEvent_Level_Complete(Gameplay, std::to_string(level));
    Analytics::TrackLevelComplete_1to40(level, _level->Id(), coins, total);
    AttributionManager::TrackEvent_Level_Complete_1to40(Gameplay, level);
    // This flag holds back only the posting of the typed guesses to the server; the events above
    // are sent either way.
    if (!_level->SendAnalytics()) return;
    if (auto* api = Data::BackendAPI::Instance()) api->PostAnswers(_level->Id(), _locale, _progression.BrutUserAnswers());
}

// The counts are taken before Reset, which empties the record they come from. Reset leaves _level
// alone, so the reference stays valid, and the coroutine receives its own copy, which a level
// loaded during the wait cannot change.
void GameEngine::NextLevel() {
    const Level& level = LevelInPlay("NextLevel");
    const std::int32_t total = _progression.GetUserTotalAnswers();
    const std::int32_t good = GoodAnswersCount();
    const std::int32_t bad = BadAnswersCount();
    _progression.Reset();
    _completion = StartCoroutine(CompleteLevel(level, total, good, bad));
}

// Rebuilds just enough of the level for its result: id, locale and type, without answers. The
// counts come from the sizes of the saved lists, so 9 guesses and 7 answers found give 2 bad
// answers.
bool GameEngine::CompleteStoredLevel() {
    const std::optional<Models::LevelProgressionRecord> finished = Database::GetFinishedLevel();
    if (!finished) return false;
    Level level;
    level.SetId(finished->id);
    level.SetLocale(finished->locale);
    level.SetState(finished->state);
    _level = level;
    // The saved state of the level in play may still be this level's: it is over.
    _progression.Reset();
    const std::int32_t total = Count(finished->userAnswers.size());
    const std::int32_t good = Count(finished->indexAnswersFound.size());
    _completion = StartCoroutine(CompleteLevel(std::move(level), total, good, BadAnswers(total, good)));
    return true;
}

// The result is computed before payment, while the stored total still excludes this level. Payment
// comes before the event, so a subscriber that calls LoadLevel at once finds no finished level
// left to complete. If the app stops during the wait, the record is still stored.
Platform::Routine GameEngine::CompleteLevel(Level level, std::int32_t total, std::int32_t good, std::int32_t bad) {
    co_await Platform::WaitForSeconds(CompletionDelay);
    const Models::GameResult result = ResultOfLevel(total, good, bad);
    Database::PayFinishedLevel(result.earnedPoints);
    OnLevelCompleted.Invoke(level, result);
}

// The alternatives of a hidden answer are ways to name it, so their letters are offered too: a
// predictive keyboard must never block a guess the level accepts. (Spaces need no key: they never
// reach a normal form.)
std::optional<std::set<char16_t>> GameEngine::GetCharacterPredictions() const {
    const Level& level = LevelInPlay("GetCharacterPredictions");
    if (level.State() != Level::Type::Predictive) return std::nullopt;
    // Both the normal and the display form of each answer go in, because their characters may
    // differ; both are taken out again below for answers already revealed.
    std::set<std::u16string> hidden(level.PreprocessAnswers().begin(), level.PreprocessAnswers().end());
    hidden.insert(level.Answers().begin(), level.Answers().end());
    for (const auto& found : _progression.PreprocessAnswersFound()) hidden.erase(found);
    for (const auto& found : _progression.AnswersFound()) hidden.erase(found);
    // Added after the removals on purpose: an alternative spelled like an answer already found
    // must still offer its letters.
    for (const std::u16string& alternative : HiddenAlternatives()) {
        hidden.insert(alternative);
        hidden.insert(Appendix::Toolkit::PreprocessString(alternative));
    }
    const Platform::Text::Culture culture = Appendix::Toolkit::GameCulture();
    std::set<char16_t> letters;
    for (const std::u16string& text : hidden) {
        for (const char16_t c : text) letters.insert(culture.ToUpper(c));
    }
    return letters;
}

// Answers false without a level in play, where the operations that use LevelInPlay throw.
bool GameEngine::HaveSpaceInRemainingAnswer() const {
    if (!_level || !_progression.IsBound()) return false;
    const auto& answers = _level->Answers();
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (_progression.IsRevealed(static_cast<std::int32_t>(i))) continue;
        if (answers[i].find(u' ') != std::u16string::npos) return true;
    }
    return false;
}

// List i belongs to answer i, so one index serves both the lists and the check for revealed
// answers.
std::vector<std::u16string> GameEngine::HiddenAlternatives() const {
    std::vector<std::u16string> hidden;
    const auto& lists = _level->Alternatives();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (_progression.IsRevealed(static_cast<std::int32_t>(i))) continue;
        hidden.insert(hidden.end(), lists[i].begin(), lists[i].end());
    }
    return hidden;
}

// Without a bound level this throws the progression's own ProgressionStateError.
bool GameEngine::AllAnswersFound() const { return _progression.AllAnswersFound(); }

// Needs only _level, which NextLevel leaves in place, so a level can still be rated while its
// result is awaited or shown.
void GameEngine::RateLevel(bool like) {
    if (!_level) return;
    if (auto* api = Data::BackendAPI::Instance()) api->PostLevelRating(_level->Id(), like);
}

// Checking _level alone would not do: it stays set after NextLevel, and the unbound progression is
// what marks the level as closed.
const Level& GameEngine::LevelInPlay(const char* operation) const {
    if (!_level || !_progression.IsBound()) throw std::logic_error(std::string(operation) + " needs a level in play.");
    return *_level;
}

}  // namespace Vantle::Controllers
