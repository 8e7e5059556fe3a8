/*
 * Tests for the state a player builds up on one level: jokers, guesses and found answers, and how
 * that state is saved and restored. A test usually builds a Level from a LevelSpec, binds a
 * LevelProgression to it with Initialize, and calls Restore when the stored record matters. What
 * is saved passes through Database into an in-memory preference store that the fixture installs,
 * so a second progression can pick up what the first one left. That store counts the writes of the
 * level record, which lets tests check how often a change is saved as well as what is saved.
 */
#include "game/engine/level_progression.h"

#include <gtest/gtest.h>

#include <map>

#include "game/data/database.h"
#include "game/data/player_wallet.h"
#include "game/engine/engine_fixture.h"
#include "platform/base/log.h"
#include "platform/host/headless_host.h"
#include "platform/store/preferences.h"
#include "platform/core/random.h"
#include "services/remoteconfig/defaults_remote_config.h"
#include "services/remoteconfig/remote_config.h"

namespace {

using GameTests::LevelSpec;
using Vantle::Data::Currency;
using Vantle::Data::Database;
using Vantle::Data::PlayerWallet;
using Vantle::Models::Level;
using Vantle::Models::LevelProgression;
using Vantle::Models::LevelProgressionRecord;
using Vantle::Models::ProgressionStateError;

// Goes through the same JSON parsing as a level response, so a spec's content and options are read
// by LevelResponse and not set on the Level by hand.
Level MakeLevel(const LevelSpec& spec) { return Level(Vantle::Models::LevelResponse::FromJson(spec.Record())); }

// Two answers left to find, LAIT and PAIN.
LevelSpec BreakfastLevel() {
    LevelSpec spec;
    spec.content = "LAIT,PAIN,BEURRE,CAFE,THE,JUS,MIEL";
    // Zero-based positions in content: BEURRE is 2 and MIEL is 6, so indexes 0 and 1 stay hidden.
    // Tests that replace content keep seven entries so that these indexes still fit.
    spec.preanswer = std::vector<std::int32_t>{2, 3, 4, 5, 6};
    return spec;
}

// Counts the writes of the saved level record, then stores them.
class RecordWriteCounter final : public Platform::PreferenceStore {
public:
    // The counter is borrowed, not owned: it belongs to the fixture, so a test can read it and set
    // it back to 0 while the store is in use.
    explicit RecordWriteCounter(int& writes) : writes_(writes) {}

    bool Has(std::string_view key) const override { return inner_->Has(key); }
    std::int32_t GetInt(std::string_view key, std::int32_t value) const override { return inner_->GetInt(key, value); }
    float GetFloat(std::string_view key, float value) const override { return inner_->GetFloat(key, value); }
    std::string GetString(std::string_view key, std::string_view value) const override { return inner_->GetString(key, value); }
    void SetInt(std::string_view key, std::int32_t value) override { inner_->SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { inner_->SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        // Counts calls, not changed values, and only for the level record's key. Writes under
        // other keys go through uncounted.
        if (key == Database::GetLevelProgressionKey()) ++writes_;
        inner_->SetString(key, value);
    }
    void Delete(std::string_view key) override { inner_->Delete(key); }
    void DeleteAll() override { inner_->DeleteAll(); }
    void Save() override { inner_->Save(); }

private:
    std::unique_ptr<Platform::PreferenceStore> inner_ = Platform::PreferenceStore::InMemory();
    int& writes_;
};

// GoogleTest builds a new fixture for each test, so each one starts with an empty store, a write
// count of 0 and its own log capture. Members are constructed before the constructor body runs, so
// the host already exists when the counting store is installed.
class LevelProgressionTest : public testing::Test {
protected:
    LevelProgressionTest() {
        Platform::PreferenceStore::Install(std::make_unique<RecordWriteCounter>(recordWrites));
        // Jokers draw at random; a fixed seed makes the draws, and so the counts the tests check,
        // the same on each run.
        Platform::Random::InitState(11);
        Korvane::Services::RemoteConfig::SetDefaultsRemoteConfig(Vantle::Appendix::DefaultsRemoteConfig());
    }

    // A progression bound to `level` and restored from what is stored.
    LevelProgression Restored(Level& level) {
        // The level is taken by reference because Restore may write into it, as the learning test
        // shows; the caller keeps it. Initialize has to come first, since Restore throws on an
        // unbound progression.
        LevelProgression progression;
        progression.Initialize(level);
        progression.Restore();
        return progression;
    }

    int recordWrites = 0;
    Platform::HeadlessHost host;
    Platform::Log::Capture log;
};

TEST_F(LevelProgressionTest, AJokerDrawsEachDistinctHiddenLetterWithTheSameChance) {
    Level level = MakeLevel(BreakfastLevel());
    std::map<char16_t, int> draws;
    constexpr int Draws = 1200;
    for (int draw = 0; draw < Draws; ++draw) {
        // A new progression without Restore starts with no jokers, so at(0) is the letter just
        // drawn and not one left from an earlier round.
        LevelProgression progression;
        progression.Initialize(level);
        progression.UseJoker();
        ++draws[progression.JokerLetters().at(0)];
    }
    // Checked before the loop below, because operator[] would add a missing letter with a count of
    // 0 and hide a wrong size.
    EXPECT_EQ(draws.size(), 6U);
    for (const char16_t letter : std::u16string(u"laitpn")) {
        EXPECT_NEAR(draws[letter], Draws / 6, 50) << static_cast<char>(letter);
    }
}

// Starts from a hand-written record instead of a joker, so the revealed letter is known. The
// letter is stored in lower case yet shows as a capital in both hidden answers; the bool of each
// pair tells whether the answer is found.
TEST_F(LevelProgressionTest, ARevealedLetterShowsInEveryHiddenAnswer) {
    Level level = MakeLevel(BreakfastLevel());
    LevelProgressionRecord saved;
    // Id, locale and state are copied from the level so that the stored record fits it when
    // Restore compares them.
    saved.id = level.Id();
    saved.locale = level.Locale();
    saved.state = level.State();
    saved.jokerLetters = {u'a'};
    Database::SetLevelProgression(saved);
    const LevelProgression progression = Restored(level);
    const auto shown = progression.DisplayableAnswers();
    EXPECT_EQ(shown[0], std::make_pair(std::u16string(u"\u2022A\u2022\u2022"), false));
    EXPECT_EQ(shown[1], std::make_pair(std::u16string(u"\u2022A\u2022\u2022"), false));
    EXPECT_EQ(shown[2], std::make_pair(std::u16string(u"BEURRE"), true));
}

TEST_F(LevelProgressionTest, MaskingKeepsHyphensSpacesAndEveryFormOfARevealedLetter) {
    LevelSpec spec = BreakfastLevel();
    // UTF-8 bytes of an accented word with a hyphen and two spaces. A hex escape runs on as long
    // as hex digits follow, so it ends here only because L and V are not hex digits; another
    // letter there may need a split literal.
    spec.content = "\xc3\x89L\xc3\x88VE-E  N,PAIN,BEURRE,CAFE,THE,JUS,MIEL";
    Level level = MakeLevel(spec);
    // Filled by position: the four empty lists stand before jokerLetters, so a field added or
    // moved in the record shifts what this sets.
    LevelProgressionRecord saved{level.Id(), level.Locale(), level.State(), {}, {}, {}, {}, {u'e'}};
    Database::SetLevelProgression(saved);
    const LevelProgression progression = Restored(level);
    // The one letter e uncovers É, È and E, while L, V and N stay as bullets. The hyphen and both
    // spaces are kept as they are.
    EXPECT_EQ(progression.DisplayableAnswer(0), u"\u00c9\u2022\u00c8\u2022E-E  \u2022");
    EXPECT_EQ(progression.DisplayableAnswer(2), u"BEURRE");
    // Seven answers have indexes 0 to 6, so 7 is the first one out of range.
    EXPECT_THROW(progression.DisplayableAnswer(7), std::out_of_range);
}

TEST_F(LevelProgressionTest, TheLetterThatCompletesAnAnswerFindsAndPaysItOnce) {
    LevelSpec spec = BreakfastLevel();
    spec.content = "AB,PAIN,BEURRE,CAFE,THE,JUS,MIEL";
    Level level = MakeLevel(spec);
    LevelProgression progression;
    progression.Initialize(level);
    std::vector<std::vector<std::int32_t>> found;
    // One joker more than there are letters: a, b, p, i and n. The order of draws does not matter
    // for the total, since all five are revealed by the end.
    for (int joker = 0; joker < 6; ++joker) {
        progression.UseJoker();
        found.push_back(progression.IndexAnswersFound());
    }
    // Five distinct letters hide in AB and PAIN: the sixth joker finds nothing left.
    EXPECT_EQ(progression.JokerLetters().size(), 5U);
    EXPECT_EQ(found.back(), (std::vector<std::int32_t>{0, 1}));
    // Two answers completed by jokers add 10 each, giving 80. The five pre-revealed answers add
    // nothing, and neither does the extra joker.
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), 60 + 2 * 10);
    EXPECT_TRUE(progression.AllAnswersFound());
    EXPECT_TRUE(log.Contains(Platform::Log::Level::Error, "All letters have already been revealed"));
}

TEST_F(LevelProgressionTest, FreeJokersAreGrantedOnAFreshStartOnly) {
    LevelSpec spec = BreakfastLevel();
    // With no pre-revealed answers, all seven words are hidden and there are plenty of letters for
    // the three free jokers.
    spec.preanswer.reset();
    spec.prejoker = 3;
    Level level = MakeLevel(spec);
    const LevelProgression first = Restored(level);
    EXPECT_EQ(first.JokerLetters().size(), 3U);

    // Same id, so the stored record is restored. Comparing the letters themselves, not just their
    // number, would also catch three new ones being drawn in place of the old.
    Level again = MakeLevel(spec);
    const LevelProgression restored = Restored(again);
    EXPECT_EQ(restored.JokerLetters(), first.JokerLetters());
    EXPECT_EQ(restored.DisplayableAnswers(), first.DisplayableAnswers());

    LevelSpec other = spec;
    // A different id makes the stored record foreign to this level, so it counts as a fresh start
    // and gets its own three jokers.
    other.id = "lvl-2";
    Level otherLevel = MakeLevel(other);
    EXPECT_EQ(Restored(otherLevel).JokerLetters().size(), 3U);
}

TEST_F(LevelProgressionTest, PreRevealedAnswersCountTowardsTheEnd) {
    LevelSpec spec = BreakfastLevel();
    spec.preanswer = std::vector<std::int32_t>{1, 4};
    Level level = MakeLevel(spec);
    LevelProgression progression;
    progression.Initialize(level);
    // PAIN (1) and THE (4) are given, which leaves five to find. After each of these four the
    // level must still be open; index 6 is the one that closes it.
    for (const std::int32_t index : {0, 2, 3, 5}) {
        progression.AddIndexAnswerFound(index);
        EXPECT_FALSE(progression.AllAnswersFound());
    }
    progression.AddIndexAnswerFound(6);
    EXPECT_TRUE(progression.AllAnswersFound());
    // Found answers come first in the order they were added, then the pre-revealed ones, so PAIN
    // and THE are last despite their lower indexes.
    EXPECT_EQ(progression.AnswersFound(),
              (std::vector<std::u16string>{u"LAIT", u"BEURRE", u"CAFE", u"JUS", u"MIEL", u"PAIN", u"THE"}));
    EXPECT_EQ(progression.PreprocessAnswersFound().front(), u"lait");
}

// In learning mode content is a script with one entry per guess: the slot that guess fills, or -1
// for none. For 0,-1,1,2 the guesses chat, chien, souris put chat in slot 0, drop chien and put
// souris in slot 1; slot 2 waits for a fourth guess.
TEST_F(LevelProgressionTest, ALearningLevelFindsTheSlotsOfItsScriptAndRestoresItsGuesses) {
    LevelSpec spec;
    spec.mode = "learning";
    spec.content = "0,-1,1,2";
    Level level = MakeLevel(spec);
    LevelProgression progression;
    progression.Initialize(level);
    // Three slots to fill: the -1 entry does not count.
    EXPECT_EQ(progression.CountAnswerToFound(), 3);
    EXPECT_EQ(progression.DisplayableAnswer(0), u"");
    EXPECT_TRUE(log.Contains(Platform::Log::Level::Error, "Never used DisplayableAnswer method in learning mode"));

    for (const char16_t* guess : {u"chat", u"chien", u"souris"}) progression.AddPlayerAnswer(guess);
    progression.AddIndexAnswerFound(0);
    progression.AddIndexAnswerFound(1);
    LevelSpec restarted = spec;
    restarted.content = "6,6,6";  // the saved script wins over the one sent again
    Level again = MakeLevel(restarted);
    const LevelProgression restored = Restored(again);
    // Restore has changed the level itself: its script is the saved one again, and its answers are
    // rebuilt from the saved guesses.
    EXPECT_EQ(again.IndexAnswers(), (std::vector<std::int32_t>{0, -1, 1, 2}));
    EXPECT_EQ(again.Answers()[0], u"chat");
    EXPECT_EQ(again.Answers()[1], u"souris");
    const auto shown = restored.DisplayableAnswers();
    EXPECT_EQ(shown[0], std::make_pair(std::u16string(u"CHAT"), true));
    EXPECT_EQ(shown[1], std::make_pair(std::u16string(u"SOURIS"), true));
    EXPECT_EQ(shown[2], std::make_pair(std::u16string(), false));
    EXPECT_FALSE(restored.AllAnswersFound());
}

TEST_F(LevelProgressionTest, ChangesMadeWhileSavesAreHeldAreSavedOnceWhenTheLastHoldGoes) {
    Level level = MakeLevel(BreakfastLevel());
    LevelProgression progression = Restored(level);
    // Restored may already have written the record, so counting starts again from here.
    recordWrites = 0;
    {
        // The hold lasts as long as the returned object, so it needs a name: an unnamed temporary
        // would be gone at the end of the statement.
        const auto outer = progression.HoldSaves();
        progression.AddBrutPlayerAnswer(u"LAIT");
        {
            const auto inner = progression.HoldSaves();
            progression.AddPlayerAnswer(u"lait");
        }
        // Made after the inner hold has gone but under the outer one, so the zero below shows that
        // only the last release writes.
        progression.AddIndexAnswerFound(0);
        EXPECT_EQ(recordWrites, 0);
    }
    EXPECT_EQ(recordWrites, 1);
    const auto saved = Database::GetLevelProgression();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->brutUserAnswers, std::vector<std::u16string>{u"LAIT"});
    EXPECT_EQ(saved->userAnswers, std::vector<std::u16string>{u"lait"});
    EXPECT_EQ(saved->indexAnswersFound, std::vector<std::int32_t>{0});

    // A joker that completes an answer is one save too; nothing held, each change saves.
    LevelSpec spec = BreakfastLevel();
    // The single letter A is an answer by itself, so the joker that draws a both reveals a letter
    // and finds answer 0. With only a, p, i and n hidden, that takes four jokers at most.
    spec.content = "A,PAIN,BEURRE,CAFE,THE,JUS,MIEL";
    Level shortLevel = MakeLevel(spec);
    LevelProgression joker;
    joker.Initialize(shortLevel);
    recordWrites = 0;
    while (joker.IndexAnswersFound().empty()) joker.UseJoker();
    // One write per joker, the completing one included, although it changes both the letters and
    // the found answers.
    EXPECT_EQ(recordWrites, static_cast<int>(joker.JokerLetters().size()));
    joker.AddPlayerAnswer(u"pain");
    joker.AddBrutPlayerAnswer(u"PAIN");
    EXPECT_EQ(recordWrites, static_cast<int>(joker.JokerLetters().size()) + 2);
    // Both progressions share one stored record and the last save replaces it whole, so lait from
    // the first level is gone.
    EXPECT_EQ(Database::GetLevelProgression()->userAnswers, std::vector<std::u16string>{u"pain"});
}

TEST_F(LevelProgressionTest, AfterResetTheStoredRecordMatchesNoLevel) {
    Level level = MakeLevel(BreakfastLevel());
    LevelProgression progression = Restored(level);
    progression.AddPlayerAnswer(u"lait");
    progression.Reset();
    // Comparing an optional with a value is true only if it holds one, so Reset leaves a default
    // record in the store and does not remove the entry.
    EXPECT_EQ(Database::GetLevelProgression(), LevelProgressionRecord{});
    EXPECT_FALSE(progression.IsBound());
}

TEST_F(LevelProgressionTest, OperationsThatNeedALevelSayWhichOneWasCalledTooEarly) {
    LevelProgression unbound;
    // Turns the exception into its text. An operation that doesn't throw gives "no error" and
    // fails the comparison, and an exception of another type escapes and fails the test. Texts are
    // compared exactly, down to the full stop that only some of them have.
    const auto message = [](auto operation) {
        try {
            operation();
        } catch (const ProgressionStateError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { unbound.Restore(); }), "Level progression isn't initialize before restore");
    EXPECT_EQ(message([&] { unbound.UseJoker(); }), "Level progression isn't initialize before use joker");
    EXPECT_EQ(message([&] { unbound.AllAnswersFound(); }),
              "Level progression isn't initialize before check if all answers have been found.");
    EXPECT_EQ(message([&] { unbound.CountAnswerToFound(); }),
              "Level progression isn't initialize before count answer to found in learning mode.");
    EXPECT_EQ(message([&] { unbound.DisplayableAnswers(); }),
              "Level progression isn't initialize before get displayable joker answer");
    EXPECT_EQ(message([&] { unbound.PreprocessAnswersFound(); }),
              "Level progression isn't initialize before get preprocess answer found");
    EXPECT_EQ(message([&] { unbound.AnswersFound(); }), "Level progression isn't initialize before get answer found");
}

}  // namespace
