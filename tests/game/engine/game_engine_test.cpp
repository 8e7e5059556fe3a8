/*
 * Plays levels on a GameEngine against the local server and checks its events, counters and stored
 * progress. A test describes a level, serves it at a rank, loads it, then guesses or asks for
 * hints and compares the journal. Take() empties that journal, so it is called after loading where
 * the start's own entries would be in the way. The stored count of completed levels decides the
 * next rank requested, which is why follow-up levels are served at rank 1. Time moves only through
 * the host, and requests are awaited by pumping.
 */
#include "game/engine/game_engine.h"

#include <gtest/gtest.h>

#include "build_settings.h"
#include "game/data/database.h"
#include "game/data/player_wallet.h"
#include "game/engine/engine_fixture.h"
#include "platform/base/log.h"

namespace {

using GameTests::EngineTest;
using GameTests::Journal;
using GameTests::LevelSpec;
using Vantle::Data::Currency;
using Vantle::Data::Database;
using Vantle::Data::PlayerWallet;
using Vantle::Models::GameResult;
using Vantle::Models::Level;

using GameEngineTest = EngineTest;

// Answers of 11, 9, 9, 7, 5, 5 and 4 code units.
LevelSpec FruitLevel() {
    LevelSpec spec;
    spec.content = "GROSEILLIER,FRAMBOISE,MIRABELLE,ABRICOT,POMME,POIRE,KIWI";
    // Index 5 is POIRE, reported as rank 6.
    spec.preanswer = std::vector<std::int32_t>{5};
    return spec;
}

// Only the first answer is left to find.
LevelSpec OneAnswerLeft() {
    LevelSpec spec;
    // The indices count from 0, so the default content keeps POMME hidden and one guess finishes
    // the level.
    spec.preanswer = std::vector<std::int32_t>{1, 2, 3, 4, 5, 6};
    return spec;
}

// The script has one entry for each new guess, in order: the slot it fills, or -1 to refuse it.
// With "0,-1,1" the first guess takes slot 0, the second is wrong and the third takes slot 1.
LevelSpec LearningLevel(std::string script) {
    LevelSpec spec;
    spec.id = "learn-1";
    spec.mode = "learning";
    spec.content = std::move(script);
    return spec;
}

TEST_F(GameEngineTest, GuessesAreJudgedByExactMatchOneTypoInLongAnswersAndPlurals) {
    ServeLevel(0, FruitLevel());
    Load(French());
    Take();
    struct Case {
        const char16_t* guess;
        const char* outcome;
    };
    // The rows are played in order on one level, so a later one depends on what was found before:
    // the second is a duplicate only because the first found GROSEILLIER.
    const Case cases[] = {
        {u"groseilliez", "good 1 GROSEILLIER +10"},     // one wrong letter in 11 units
        {u"GORSEILLIER", "duplicated 1 GROSEILLIER"},   // two neighbours swapped: the same answer
        {u"GROSEILIER", "wrong -1 GROSEILIER"},         // one letter missing: lengths differ
        {u"ABRICOX", "wrong -1 ABRICOX"},               // too short to forgive a typo
        {u"FRAMBOISA", "wrong -1 FRAMBOISA"},           // two answers of 9 units forgive nothing
        {u"Framboises", "good 2 FRAMBOISE +10"},        // French plural
        {u"  mirabelle ", "good 3 MIRABELLE +10"},       // normalised: case and white space
        {u"poire", "duplicated 6 POIRE"},               // pre-revealed: no coins
    };
    for (const Case& c : cases) {
        Guess(c.guess);
        const Journal events = Take();
        ASSERT_FALSE(events.empty()) << Platform::Text::ToUtf8(c.guess);
        // The engine sends its analytics first, so the verdict is the last entry.
        std::string outcome = events.back();
        outcome = outcome.substr(0, outcome.find(" inflight="));
        EXPECT_EQ(outcome, c.outcome) << Platform::Text::ToUtf8(c.guess);
    }
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), 60 + 3 * 10);
    EXPECT_EQ(engine->GoodAnswersCount(), 3);
    // Of eight different guesses three were good; the other five count as bad, the two duplicates
    // included.
    EXPECT_EQ(engine->BadAnswersCount(), 8 - 3);
}

TEST_F(GameEngineTest, AGuessOnlyAnAlternativeAcceptsFindsThatAnswerWithItsCoins) {
    LevelSpec spec = FruitLevel();
    // One list per answer, in the order of the content, so the fifth belongs to POMME.
    spec.alternatives = R"([["groseilles"],["framboisier"],[],[],["la pomme","pommier"],[],["kiwis"]])";
    ServeLevel(0, spec);
    Load(French());
    Take();
    Guess(u"La Pomme");
    Guess(u"pommiers");     // the alternative's plural: the same answer again
    Guess(u"framboisiez");  // no typo is forgiven on an alternative
    Journal outcomes;
    for (const std::string& entry : Take()) {
        if (!entry.starts_with("analytics")) outcomes.push_back(entry.substr(0, entry.find(" inflight=")));
    }
    EXPECT_EQ(outcomes, (Journal{"good 5 POMME +10", "duplicated 5 POMME", "wrong -1 framboisiez"}));
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), 60 + 10);
    // An index from 0, one less than the rank 5 in the event.
    EXPECT_EQ(engine->Progression().IndexAnswersFound(), (std::vector<std::int32_t>{4}));
    // The guesses are kept as typed, to be posted, and in normal form.
    EXPECT_EQ(engine->Progression().BrutUserAnswers(), (std::vector<std::u16string>{u"La Pomme", u"pommiers", u"framboisiez"}));
    EXPECT_EQ(engine->Progression().UserAnswers(), (std::vector<std::u16string>{u"lapomme", u"pommiers", u"framboisiez"}));
}

TEST_F(GameEngineTest, RepeatingAWrongGuessIsWrongAgainAndCountsOnce) {
    ServeLevel(0, FruitLevel());
    Load(French());
    Take();
    Guess(u"NAVET");
    Guess(u"NAVET");
    // The repeat raises its events again, but the progression keeps a wrong guess once, so both
    // counts below stay at 1.
    EXPECT_EQ(Take(), (Journal{"analytics WrongAnswer inflight=0", "wrong -1 NAVET", "analytics WrongAnswer inflight=0",
                               "wrong -1 NAVET"}));
    EXPECT_EQ(engine->Progression().GetUserTotalAnswers(), 1);
    EXPECT_EQ(engine->BadAnswersCount(), 1);
}

TEST_F(GameEngineTest, TheLastGuessFinishesTheLevelBeforeItsGoodAnswerIsRaised) {
    LevelSpec spec = OneAnswerLeft();
    spec.stats = true;
    ServeLevel(0, spec);
    Load(French());
    Guess(u"NAVET");
    Take();
    // Loading the level made a request too, so the post is counted from here.
    const std::size_t before = server.RequestCount();
    Guess(u"pomme");
    const std::string inflightPost = " inflight=1";
    // The order is the point: coins, the completed-level count and the level's events come before
    // the post begins, and only the last two entries see it in flight. A handler of the good
    // answer can therefore rely on the level being finished.
    EXPECT_EQ(Take(), (Journal{
                          "analytics earn_virtual_currency inflight=0",
                          "store data.progression.level=1",
                          "store statistic.count_games=1",
                          "analytics level_up inflight=0",
                          "attribution " + std::string(BuildSettings::AttributionLevelCompleteToken),
                          "analytics Level_Complete_1 inflight=0",
                          "attribution " + std::string(BuildSettings::AttributionLevelCompleteTokens[0]),
                          "analytics RightAnswer" + inflightPost,
                          "good 1 POMME +10" + inflightPost,
                      }));
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == before + 1; }));
    const auto post = server.Requests().back();
    EXPECT_EQ(post.path, "/v8/answers");
    // The guesses are posted as typed, wrong ones included, in the order they were made.
    EXPECT_EQ(post.body, R"({"idLevel":"lvl-1","lang":"fr","country":"FR","answers":["NAVET","pomme"]})");
    EXPECT_TRUE(engine->AllAnswersFound());
    EXPECT_EQ(engine->CurrentLevel(), 1);
}

TEST_F(GameEngineTest, GuessesOfALevelWithoutStatsAreNotPosted) {
    ServeLevel(0, OneAnswerLeft());
    Load(French());
    Guess(u"POMME");
    // No wait is needed: as the test above shows, a post would already be in flight when Guess
    // returns.
    EXPECT_EQ(Platform::Http::Transport::Shared().InFlight(), 0U);
    EXPECT_EQ(engine->CurrentLevel(), 1);
}

TEST_F(GameEngineTest, ALearningLevelFillsItsSlotsByScript) {
    ServeLevel(0, LearningLevel("0,-1,1"));
    Load(French());
    Take();
    // Repeats use up no entry of the script. "CHAT" and "chien" get the same verdicts as before,
    // and the last entry, slot 1, is still there for "Souris".
    for (const char16_t* guess : {u"Chat", u"Chien", u"CHAT", u"chien", u"Souris"}) Guess(guess);
    const Journal events = Take();
    Journal outcomes;
    for (const std::string& event : events) {
        if (!event.starts_with("analytics") && !event.starts_with("store") && !event.starts_with("attribution")) {
            outcomes.push_back(event.substr(0, event.find(" inflight=")));
        }
    }
    EXPECT_EQ(outcomes, (Journal{"good 1 Chat +10", "wrong -1 Chien", "duplicated 1 CHAT", "wrong -1 chien",
                                 "good 2 Souris +10"}));
    // The level is complete with two slots filled: the script, not the usual seven answers, sets
    // how many are needed.
    EXPECT_TRUE(engine->AllAnswersFound());
    EXPECT_EQ(engine->CurrentLevel(), 1);
    EXPECT_EQ(engine->GetCharacterPredictions(), std::nullopt);
}

TEST_F(GameEngineTest, ALearningGuessPastTheScriptOrIntoAFilledSlotIsRefused) {
    ServeLevel(0, LearningLevel("0,0,1"));
    Load(French());
    Guess(u"Chat");
    // The refused guess still uses up its entry, so "Souris" gets the third one, slot 1.
    Guess(u"Chien");  // its entry names the slot the first guess filled
    EXPECT_FALSE(engine->AllAnswersFound());
    Guess(u"Souris");
    EXPECT_TRUE(engine->AllAnswersFound());
    Take();
    Guess(u"Lapin");  // no entry left
    EXPECT_EQ(Take(), (Journal{"analytics WrongAnswer inflight=0", "wrong -1 Lapin"}));
    const auto shown = engine->Progression().DisplayableAnswers();
    EXPECT_EQ(shown[0], std::make_pair(std::u16string(u"CHAT"), true));
    EXPECT_EQ(shown[1], std::make_pair(std::u16string(u"SOURIS"), true));
    // A slot the script doesn't name stays hidden and empty even in a finished level.
    EXPECT_EQ(shown[2], std::make_pair(std::u16string(), false));
}

TEST_F(GameEngineTest, HintsRevealLettersAndTheHintThatCompletesTheLevelFinishesIt) {
    LevelSpec spec = OneAnswerLeft();
    // Two letters, so the second hint completes the answer and with it the level.
    spec.content = "AB,POIRE,BANANE,CERISE,FRAISE,ABRICOT,MANGUE";
    ServeLevel(0, spec);
    Load(French());
    Take();
    engine->UseHint();
    engine->UseHint();
    const Journal events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "hint used"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "store data.progression.level=1"), 1);
    // The level is finished and counted before the hint's own event is raised.
    EXPECT_EQ(events.back(), "hint used");
    EXPECT_TRUE(engine->AllAnswersFound());
    EXPECT_EQ(engine->GoodAnswersCount(), 1);
    // An answer completed by hints pays like a guessed one: 60 + 10. UseHint itself takes no
    // coins.
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), 70);
}

TEST_F(GameEngineTest, NoHintOnALearningLevel) {
    ServeLevel(0, LearningLevel("0,1,2,3,4,5,6"));
    Load(French());
    Take();
    engine->UseHint();
    // The refusal raises no event; its one trace is the logged error.
    EXPECT_EQ(Take(), Journal{});
    EXPECT_TRUE(log.Contains(Platform::Log::Level::Error, "No hint in learning mode."));
}

TEST_F(GameEngineTest, ALevelCompleteAtItsStartIsFinishedOnce) {
    LevelSpec spec;
    spec.content = "AB,AB,AB,AB,AB,AB,AB";
    // Seven answers of two letters make 14, so the letters given at the start reveal the whole
    // level.
    spec.prejoker = 14;
    ServeLevel(0, spec);
    Load(French());
    const Journal events = Take();
    const auto started = std::find(events.begin(), events.end(), "started lvl-1");
    const auto counted = std::find(events.begin(), events.end(), "store data.progression.level=1");
    ASSERT_NE(started, events.end());
    ASSERT_NE(counted, events.end());
    // The start is announced before the level is counted, so listeners know the level by the time
    // it ends.
    EXPECT_LT(started, counted);
    EXPECT_EQ(std::count(events.begin(), events.end(), "store data.progression.level=1"), 1);
    EXPECT_EQ(events.back(), "hint used");
    EXPECT_EQ(engine->CurrentLevel(), 1);
    // Answers completed by the opening letters pay as well, 10 coins for each of the seven.
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), 60 + 7 * 10);
    engine->NextLevel();
    host.Advance(1.0);
    EXPECT_EQ(Take().back(), "completed lvl-1");
}

TEST_F(GameEngineTest, TheResultComesOneSecondAfterNextLevelWithThePointsOfTheRankAsItWas) {
    Platform::PreferenceStore::Shared().SetInt(Database::GetProgressionPointsKey(), 12000);
    ServeLevel(0, OneAnswerLeft());
    Load(French());
    Guess(u"NAVET");
    Guess(u"POMME");
    Take();
    engine->NextLevel();
    // The saved state is emptied at once, while the result still waits for its second to pass.
    EXPECT_EQ(Database::GetLevelProgression()->id, "");
    // Between NextLevel and the next level no guess is taken, and a call made then throws.
    EXPECT_THROW(engine->ValidateAnswer(u"POIRE"), std::logic_error);
    host.Advance(0.99);
    EXPECT_TRUE(results.empty());
    // 0.99 and then 1.01 seconds fall on both sides of the delay.
    host.Advance(0.02);
    ASSERT_EQ(results.size(), 1U);
    // One good answer and one bad one earn the completion bonus alone.
    EXPECT_EQ(results[0], GameResult(7500, 150, 7000, 75, 2));
    EXPECT_EQ(Database::GetProgressionPoints(), 12150);
    // The points are stored before the event, so a handler that reads them sees the new total:
    // 12000 + 150.
    EXPECT_EQ(Take(), (Journal{"store data.progression.points=12150", "completed lvl-1"}));
}

struct LeavingCase {
    const char* when;
    // Whether NextLevel was called before the engine went away, which leaves the level in a
    // different saved state.
    bool askedForTheNextLevel;
};

TEST_F(GameEngineTest, ALevelLeftBeforeItsPointsWerePaidPaysThemAndReportsItAtTheNextStartOnce) {
    const LeavingCase cases[] = {{"during the feedback of the last answer", false},
                                 {"in the second before the result", true}};
    for (const LeavingCase& c : cases) {
        SCOPED_TRACE(c.when);
        // Both cases run within one test, so each needs an empty store; otherwise the second would
        // start with the first one's completed level.
        Platform::PreferenceStore::Install(
            std::make_unique<GameTests::JournalingStore>(Platform::PreferenceStore::InMemory(), journal));
        Platform::PreferenceStore::Shared().SetInt(Database::GetProgressionPointsKey(), 12000);
        ServeLevel(0, OneAnswerLeft());
        LevelSpec next = FruitLevel();
        next.id = "lvl-2";
        ServeLevel(1, next);
        GameEngine* leaving = NewEngine();
        Load(leaving, French());
        leaving->ValidateAnswer(u"NAVET");
        leaving->ValidateAnswer(u"POMME");
        if (c.askedForTheNextLevel) leaving->NextLevel();
        // Half of the delay, so the engine is destroyed before it could pay the points.
        host.Advance(0.5);
        // Destroying the engine while keeping the store is what closing the game amounts to:
        // memory is lost, saved progress stays.
        Platform::Destroy(&leaving->GetGameObject());
        host.StepFrame();
        results.clear();
        Take();

        GameEngine* restarted = NewEngine();
        // Called directly because Load waits for a start, an abort or the end of the game, and
        // this call first reports the level left behind.
        restarted->LoadLevel(French());
        host.Advance(1.01);
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0], GameResult(7500, 150, 7000, 75, 2));
        EXPECT_EQ(Database::GetProgressionPoints(), 12150);
        EXPECT_EQ(Take(), (Journal{"store data.progression.points=12150", "completed lvl-1"})) << "no level requested yet";
        EXPECT_EQ(restarted->LevelType(), Level::Type::Normal);

        // The second call asks for rank 1, as the finished level had already been counted.
        Load(restarted, French());
        EXPECT_EQ(Take().front(), "started lvl-2");
        // A third engine on the same store shows that the payment itself was recorded, not just
        // remembered by the second one.
        GameEngine* again = NewEngine();
        Load(again, French());
        host.Advance(1.01);
        EXPECT_EQ(results.size(), 1U) << "paid once";
        EXPECT_EQ(Database::GetProgressionPoints(), 12150);
    }
}

TEST_F(GameEngineTest, ARestartRestoresTheSameLevelInTheSameLanguageOnly) {
    LevelSpec spec = FruitLevel();
    spec.prejoker = 2;
    ServeLevel(0, spec);
    Load(French());
    Guess(u"POMME");
    Guess(u"NAVET");
    engine->UseHint();
    // These are copies, to be compared with another engine's state later.
    const auto shown = engine->Progression().DisplayableAnswers();
    const auto letters = engine->Progression().JokerLetters();
    // Two letters from the start and one from the hint.
    ASSERT_EQ(letters.size(), 3U);

    GameEngine* restarted = NewEngine();
    Load(restarted, French());
    EXPECT_EQ(restarted->Progression().DisplayableAnswers(), shown);
    EXPECT_EQ(restarted->Progression().JokerLetters(), letters);
    EXPECT_EQ(restarted->GoodAnswersCount(), 1);
    EXPECT_EQ(restarted->BadAnswersCount(), 1);
    restarted->ValidateAnswer(u"POMME");
    // The restored answer is known as found, so guessing it again is a duplicate and pays nothing.
    EXPECT_TRUE(Take().back().starts_with("duplicated 5 POMME"));

    // The id stays the same and only the language differs, so the id alone must not be enough to
    // restore a progression.
    LevelSpec english = spec;
    english.lang = "en";
    ServeLevel(0, english, "GB");
    GameEngine* inEnglish = NewEngine();
    Load(inEnglish, Locale("en", "GB"));
    EXPECT_EQ(inEnglish->GoodAnswersCount(), 0);
    EXPECT_EQ(inEnglish->Progression().GetUserTotalAnswers(), 0);
    // Only the two opening letters: the hint used in French is not carried over.
    EXPECT_EQ(inEnglish->Progression().JokerLetters().size(), 2U);
}

TEST_F(GameEngineTest, ADamagedSavedProgressionCountsAsNone) {
    Platform::PreferenceStore::Shared().SetString(Database::GetLevelProgressionKey(), "{\"id\":");
    ServeLevel(0, FruitLevel());
    Load(French());
    // The level begins as a new one, with its start event last.
    EXPECT_EQ(Take().back(), "analytics level_start inflight=0");
    EXPECT_EQ(engine->Progression().GetUserTotalAnswers(), 0);
    EXPECT_EQ(engine->LevelType(), Level::Type::Normal);
    bool warned = false;
    for (const auto& entry : log.Entries()) {
        // Only the opening words are compared, because the parser's own message follows them.
        warned = warned || (entry.level == Platform::Log::Level::Warning &&
                            entry.message.starts_with("Saved level progression ignored: "));
    }
    EXPECT_TRUE(warned);
}

TEST_F(GameEngineTest, ServerAnswersWithoutALevelEndInGameOverOrAnAbort) {
    EXPECT_EQ(engine->LevelType(), std::nullopt);
    // A reply without content means that there is no further level, which ends the game rather
    // than failing.
    server.Respond("GET", "/v8/levels/rank/0/lang/fr/country/FR", Reply(204));
    Load(French());
    EXPECT_EQ(Take(), Journal{"game over"});
    EXPECT_EQ(engine->LevelType(), std::nullopt);

    // Scripting the same path again replaces the earlier reply. The status line becomes the text
    // of the abort and of the log entry.
    server.Respond("GET", "/v8/levels/rank/0/lang/fr/country/FR", Reply(503));
    Load(French());
    EXPECT_EQ(Take(), Journal{"aborted HTTP/1.1 503 Service Unavailable"});
    EXPECT_TRUE(log.Contains(Platform::Log::Level::Error, "HTTP/1.1 503 Service Unavailable"));
    // Neither outcome leaves a level behind, so there is still no type to report.
    EXPECT_EQ(engine->LevelType(), std::nullopt);
}

TEST_F(GameEngineTest, PredictionsOfferTheLettersOfHiddenAnswersInBothForms) {
    LevelSpec spec = OneAnswerLeft();
    spec.mode = "predictive";
    // The escapes are the UTF-8 bytes of an accented capital E. An escape takes in any hexadecimal
    // digits that follow it, and here T and '-' end it.
    spec.content = "\xc3\x89T\xc3\x89-N,POIRE,BANANE,CERISE,FRAISE,ABRICOT,MANGUE";
    ServeLevel(0, spec);
    Load(French());
    // The accented letter is offered together with its plain form, since a guess without accents
    // is accepted as well.
    EXPECT_EQ(engine->GetCharacterPredictions(), (std::set<char16_t>{u'E', u'T', u'N', u'-', u'\u00c9'}));
    Guess(u"ete-n");
    // An empty set means a predictive level with nothing left to find; std::nullopt, below, means
    // a level without predictions.
    EXPECT_EQ(engine->GetCharacterPredictions(), std::set<char16_t>{});
    engine->NextLevel();
    // Lets the pending result go out before the next level is loaded.
    host.Advance(GameEngine::CompletionDelay);

    ServeLevel(1, FruitLevel());
    Load(French());
    EXPECT_EQ(engine->GetCharacterPredictions(), std::nullopt);
}

// A predictive keyboard must let the player type every accepted form of an answer still hidden;
// the space key stays the answers' own, since no normal form holds a space.
TEST_F(GameEngineTest, PredictionsOfferTheLettersOfTheAlternativesOfHiddenAnswers) {
    LevelSpec spec = OneAnswerLeft();
    spec.mode = "predictive";
    spec.content = "OR,POIRE,BANANE,CERISE,FRAISE,ABRICOT,MANGUE";
    spec.alternatives = R"([["l'or", "or pur"],["la poire"],[],[],[],[],[]])";
    ServeLevel(0, spec);
    Load(French());
    EXPECT_EQ(engine->GetCharacterPredictions(), (std::set<char16_t>{u'O', u'R', u'L', u'\'', u'P', u'U', u' '}));
    // Looks at the hidden answers alone, so the space in an alternative doesn't count.
    EXPECT_FALSE(engine->HaveSpaceInRemainingAnswer());
    Guess(u"OR PUR");
    EXPECT_EQ(engine->GetCharacterPredictions(), std::set<char16_t>{});
}

TEST_F(GameEngineTest, SpacesAreLookedForInTheAnswersStillHidden) {
    LevelSpec spec;
    spec.content = "POMME DE TERRE,POIRE,BANANE,CERISE,FRAISE,ABRICOT,PETIT POIS";
    // PETIT POIS starts revealed, so the one hidden space is in POMME DE TERRE.
    spec.preanswer = std::vector<std::int32_t>{6};
    // Without a level the question is still allowed, and the answer is no.
    EXPECT_FALSE(engine->HaveSpaceInRemainingAnswer());
    ServeLevel(0, spec);
    Load(French());
    EXPECT_TRUE(engine->HaveSpaceInRemainingAnswer());
    // White space is ignored in matching, so the answer is found without typing it.
    Guess(u"POMMEDETERRE");
    EXPECT_FALSE(engine->HaveSpaceInRemainingAnswer());
}

TEST_F(GameEngineTest, RatingsArePostedForTheLevelInPlay) {
    server.Respond("POST", "/v8/levels/dislike/lvl-1", Reply(200));
    engine->RateLevel(true);  // no level yet: nothing to rate
    ServeLevel(0, FruitLevel());
    Load(French());
    const std::size_t before = server.RequestCount();
    // False selects the dislike path, which carries the id of the level in play.
    engine->RateLevel(false);
    // The request goes out in the background, so its arrival has to be awaited before the path is
    // read.
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == before + 1; }));
    EXPECT_EQ(server.Requests().back().path, "/v8/levels/dislike/lvl-1");
}

}  // namespace
