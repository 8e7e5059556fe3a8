/*
 * Checks that a player's progress in a level survives being written as JSON and read back, and
 * that malformed text is refused with ProgressionRecordError. LevelProgressionRecord does the
 * writing and reading. LevelProgressionText is kept across several changes of one record, and
 * after each Update its text must equal what the record's own ToJson gives. LearningRecord
 * supplies a record with its members filled for both parts.
 */
#include "rules/models/level_progression_record.h"

#include <gtest/gtest.h>

#include "rules/models/level_progression_text.h"
#include "support/nested_json.h"

namespace {

using Vantle::Models::Level;
using Vantle::Models::LevelProgressionRecord;
using Vantle::Models::LevelProgressionText;
using Vantle::Models::ProgressionRecordError;

LevelProgressionRecord LearningRecord() {
    LevelProgressionRecord record;
    record.id = "lvl-42";
    record.locale = "fr";
    record.state = Level::Type::Learning;
    // -1 is a valid entry in this list, unlike in indexAnswersFound, which takes 0 to 6.
    record.indexAnswersLearning = {0, -1, 1, 2};
    record.userAnswers = {u"pomme", u"\u00e9t\u00e9"};
    record.brutUserAnswers = {u"POMME", u"POMMES", u"\u00c9T\u00c9"};
    record.indexAnswersFound = {0, 6};
    record.jokerLetters = {u'a', u'\u00df', u'\xd83d'};  // a lone surrogate half survives too
    return record;
}

TEST(LevelProgressionRecordTest, WritesCompactJsonWithItsMembersInOrder) {
    LevelProgressionRecord record;
    record.id = "abc";
    record.locale = "en";
    record.state = Level::Type::Normal;
    record.userAnswers = {u"cat"};
    record.brutUserAnswers = {u"CAT"};
    record.indexAnswersFound = {3};
    record.jokerLetters = {u'e'};
    // The state is written as its number, empty lists are kept as [], and the letter e becomes
    // 101.
    EXPECT_EQ(record.ToJson(),
              R"({"id":"abc","locale":"en","state":1,"indexAnswersLearning":[],"userAnswers":["cat"],)"
              R"("brutUserAnswers":["CAT"],"indexAnswersFound":[3],"jokerLetters":[101]})");
}

TEST(LevelProgressionRecordTest, ReadsBackWhatItWrote) {
    const LevelProgressionRecord record = LearningRecord();
    EXPECT_EQ(LevelProgressionRecord::FromJson(record.ToJson()), record);
    EXPECT_EQ(LevelProgressionRecord::FromJson(LevelProgressionRecord{}.ToJson()), LevelProgressionRecord{});
}

TEST(LevelProgressionRecordTest, MissingMembersKeepTheirDefaults) {
    // A member the record does not know is skipped rather than refused.
    const LevelProgressionRecord read = LevelProgressionRecord::FromJson(R"({"id":"x","extra":true})");
    EXPECT_EQ(read.id, "x");
    EXPECT_EQ(read.state, Level::Type::None);
    EXPECT_TRUE(read.userAnswers.empty());
}

TEST(LevelProgressionRecordTest, RefusesTextsThatAreNotItsRecord) {
    // The values sit just outside what is allowed, such as state 4, index 7 or letter 65536. The
    // last one is 2^64 - 1, which must be refused and not wrap round to -1 when narrowed.
    for (const char* text : {"", "{", "[]", "42", R"({"id":7})", R"({"state":4})", R"({"state":-1})",
                             R"({"state":"1"})", R"({"userAnswers":"cat"})", R"({"userAnswers":[1]})",
                             R"({"indexAnswersFound":[7]})", R"({"indexAnswersFound":[-1]})",
                             R"({"indexAnswersLearning":[-2]})", R"({"indexAnswersFound":[1.5]})",
                             R"({"jokerLetters":[65536]})", R"({"jokerLetters":["a"]})",
                             R"({"indexAnswersFound":[18446744073709551615]})"}) {
        EXPECT_THROW(LevelProgressionRecord::FromJson(text), ProgressionRecordError) << text;
    }
    // The nesting is in a member that would otherwise be skipped, so the depth limit has to hold
    // for ignored values too.
    EXPECT_THROW(LevelProgressionRecord::FromJson(R"({"id":"x","extra":)" + TestSupport::TooDeepArrays() + "}"),
                 ProgressionRecordError);
}

TEST(LevelProgressionTextTest, FollowsARecordAsItGrowsAndChangesAsItsWholeTextWould) {
    LevelProgressionRecord record = LearningRecord();
    LevelProgressionText text;
    // Captures by reference, so each call sees the latest record and the same text object, and
    // each step starts from the text the step before left.
    const auto expectSame = [&](const char* step) {
        text.Update(record);
        EXPECT_EQ(text.Text(), record.ToJson()) << step;
        EXPECT_EQ(LevelProgressionRecord::FromJson(text.Text()), record) << step;
    };
    expectSame("first");
    record.userAnswers.push_back(u"poire");
    record.brutUserAnswers.push_back(u"POIRE");
    record.indexAnswersFound.push_back(2);
    record.jokerLetters.push_back(u'e');
    expectSame("appended");
    // An update without changes must not append the last entries a second time.
    expectSame("unchanged");
    record.id = "lvl-43";
    // This list sits in the middle of the text, so replacing it shifts the lists written after it,
    // though they have not changed.
    record.indexAnswersLearning = {3};
    expectSame("another level");
    record.userAnswers = {u"x"};  // shorter: replaced
    record.brutUserAnswers.clear();
    expectSame("lists replaced by shorter ones");
    // The next Update must still give the whole text, including parts unchanged since the last
    // step, such as the id and the answer "x".
    text.Forget();
    record.brutUserAnswers = {u"Y", u"Z"};
    expectSame("forgotten, then replaced by longer ones");
}

}  // namespace
