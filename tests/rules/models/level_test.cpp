/*
 * Checks how a Level is built from a LevelResponse and what its setters preserve. Record encrypts
 * plain text into a record, and the constructor decrypts it and reads it by mode: seven answers
 * for normal and predictive, a script of slot numbers for learning. Answers and alternatives are
 * held twice, as shown to the player and in a normal form for comparison, and most setters must
 * keep the two in step. Bad records must fail in the constructor, so no half-built Level is ever
 * seen.
 */
#include "rules/models/level.h"

#include <gtest/gtest.h>

#include "rules/models/encrypted_content.h"
#include "rules/models/level_error.h"
#include "rules/argument_error.h"
#include "platform/base/crypto.h"

namespace {

using Vantle::Models::Level;
using Vantle::Models::LevelError;
using Vantle::Models::LevelResponse;
using Vantle::Testing::EncryptContent;

// Mixes accents, capitals, hyphens and spaces, so that the display form and the normal form differ
// in several ways. No answer holds a comma, since the comma separates them.
const char* const SevenAnswers = "Pomme,Poire,Crème Brûlée,ARC-EN-CIEL,POMME DE TERRE,Kiwi,Noix";

// Takes the content as plain text and encrypts it, so tests can state what the constructor will
// read after decryption. Members not set here keep their defaults, and tests change them on the
// returned copy.
LevelResponse Record(std::string mode, std::string_view content) {
    LevelResponse response;
    response.id = "lvl-42";
    response.lang = "fr";
    response.media = "Un fruit d'été";
    response.mode = std::move(mode);
    response.answers = EncryptContent(content);
    return response;
}

// Catches std::exception, so errors of different types can be compared by their text. "built"
// means that the constructor accepted the record.
std::string MessageOf(const LevelResponse& response) {
    try {
        Level level(response);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "built";
}

TEST(LevelConstruction, NormalRecordKeepsDisplayFormsAndNormalisesThem) {
    LevelResponse response = Record("normal", SevenAnswers);
    response.stats = true;
    response.indexBackground = 3;
    // 0 and 6 are the first and last valid positions among seven answers.
    response.preanswer = std::vector<std::int32_t>{0, 6};
    const Level level(response);
    EXPECT_EQ(level.State(), Level::Type::Normal);
    EXPECT_EQ(level.Id(), "lvl-42");
    EXPECT_EQ(level.Locale(), "fr");
    EXPECT_EQ(level.Theme(), u"Un fruit d'été");
    EXPECT_TRUE(level.SendAnalytics());
    EXPECT_EQ(level.IndexBackground(), 3);
    EXPECT_EQ(level.Answers(), (std::vector<std::u16string>{u"Pomme", u"Poire", u"Crème Brûlée", u"ARC-EN-CIEL",
                                                             u"POMME DE TERRE", u"Kiwi", u"Noix"}));
    // Normal forms lose case, accents and spaces but keep hyphens: "POMME DE TERRE" becomes
    // "pommedeterre", while "ARC-EN-CIEL" becomes "arc-en-ciel".
    EXPECT_EQ(level.PreprocessAnswers(), (std::vector<std::u16string>{u"pomme", u"poire", u"cremebrulee",
                                                                       u"arc-en-ciel", u"pommedeterre", u"kiwi",
                                                                       u"noix"}));
    // Only learning levels carry a script, so nullopt here tells "no script" apart from an empty
    // one.
    EXPECT_EQ(level.IndexAnswers(), std::nullopt);
    EXPECT_EQ(level.PreAnswers(), (std::vector<std::int32_t>{0, 6}));
}

TEST(LevelConstruction, PredictiveRecord) {
    const Level level(Record("predictive", SevenAnswers));
    EXPECT_EQ(level.State(), Level::Type::Predictive);
    EXPECT_EQ(level.Answers().size(), 7u);
    EXPECT_TRUE(level.PreAnswers().empty());
}

TEST(LevelConstruction, LettersSkipHyphensAndSpaces) {
    // 5 + 5 + 11 + 9 + 12 + 4 + 4: ARC-EN-CIEL counts 9 and POMME DE TERRE 12.
    const Level level(Record("normal", SevenAnswers));
    EXPECT_EQ(level.CountLettersInAnswers(), 50);
}

TEST(LevelConstruction, PreJokerIsCappedAtTheLetters) {
    // Six answers of 5 letters and one of 10 make 40 letters. A pre-joker of 500 is therefore cut
    // to 40, while 3 and 0 lie under the cap and pass unchanged.
    const char* const fortyLetters = "abcde,abcde,abcde,abcde,abcde,abcde,abcdefghij";
    for (const auto& [prejoker, expected] : std::vector<std::pair<std::int32_t, std::int32_t>>{{500, 40}, {3, 3}, {0, 0}}) {
        LevelResponse response = Record("normal", fortyLetters);
        response.prejoker = prejoker;
        EXPECT_EQ(Level(response).PreJoker(), expected) << prejoker;
    }
}

TEST(LevelConstruction, LearningRecordFollowsItsScript) {
    // In learning mode the content is a list of slots, and its length is free: eight entries here,
    // although there are seven answers. An entry is -1 or a slot from 0 to 6.
    LevelResponse response = Record("learning", "0,1,-1,2,3,4,5,6");
    // Both members set here are valid for a normal level, yet the learning level must end with no
    // pre-revealed answers and a pre-joker of 0.
    response.preanswer = std::vector<std::int32_t>{1, 2};
    response.prejoker = 5;
    const Level level(response);
    EXPECT_EQ(level.State(), Level::Type::Learning);
    // Seven empty texts: the answers start blank and are filled in later through SetAnswer.
    EXPECT_EQ(level.Answers(), std::vector<std::u16string>(7));
    EXPECT_EQ(level.PreprocessAnswers(), std::vector<std::u16string>(7));
    EXPECT_EQ(level.IndexAnswers(), (std::vector<std::int32_t>{0, 1, -1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(level.PreAnswers().empty());
    EXPECT_EQ(level.PreJoker(), 0);
    EXPECT_EQ(level.CountLettersInAnswers(), 0);
}

TEST(LevelConstruction, LearningSlotsAreFilledWithoutTouchingNormalForms) {
    Level level(Record("learning", "0,-1,1"));
    level.SetAnswer(1, u"chat");
    EXPECT_EQ(level.Answers()[1], u"chat");
    // SetAnswer writes the display form only, so the normal form of the slot stays empty. Code
    // that compares normal forms will not see "chat".
    EXPECT_EQ(level.PreprocessAnswers()[1], u"");
    // Slots run from 0 to 6 whatever the script says, so 7 is the first one outside.
    EXPECT_THROW(level.SetAnswer(7, u"x"), std::out_of_range);
}

// One record that must be refused. The content is plain text, which Record encrypts, so the
// failure comes from reading the decrypted text and not from the decryption.
struct BadRecord {
    const char* name;
    const char* mode;
    const char* content;
    const char* message;
};

class BadRecords : public testing::TestWithParam<BadRecord> {};

TEST_P(BadRecords, FailWithAClearMessage) {
    EXPECT_EQ(MessageOf(Record(GetParam().mode, GetParam().content)), GetParam().message);
}

// The text after the last comma counts as a piece: "a,b,c,d,e,f," gives seven pieces, the seventh
// empty, while the same list with "g," at its end gives eight and fails on the count. The count is
// checked before emptiness, which is why "a,,b" reports 3 answers. In scripts, 2147483648 is one
// above the 32-bit maximum and fails as a number, whereas 7 and -2 are read correctly and fail on
// the slot range.
INSTANTIATE_TEST_SUITE_P(
    Records, BadRecords,
    testing::Values(
        BadRecord{"CapitalisedMode", "Normal", SevenAnswers, "Invalid level mode."},
        BadRecord{"NoMode", "", SevenAnswers, "Invalid level mode."},
        BadRecord{"UnknownMode", "daily", SevenAnswers, "Invalid level mode."},
        // Empty pieces are kept, so an empty middle piece is an answer, and not a playable one.
        BadRecord{"EmptyMiddlePiece", "normal", "a,,b", "Invalid level content: 3 answers instead of 7."},
        BadRecord{"EmptySeventhPiece", "normal", "a,b,c,d,e,f,", "Invalid level content: answer 7 is empty."},
        BadRecord{"WhiteSpaceAnswer", "predictive", "a, ,c,d,e,f,g", "Invalid level content: answer 2 is empty."},
        BadRecord{"TrailingCommaMakesEight", "normal", "a,b,c,d,e,f,g,", "Invalid level content: 8 answers instead of 7."},
        BadRecord{"SixAnswers", "predictive", "a,b,c,d,e,f", "Invalid level content: 6 answers instead of 7."},
        BadRecord{"ScriptWord", "learning", "0,one,2", "Invalid level script: an entry is not a 32-bit integer."},
        BadRecord{"ScriptEmptyEntry", "learning", "0,,2", "Invalid level script: an entry is not a 32-bit integer."},
        BadRecord{"ScriptPlusSign", "learning", "+1", "Invalid level script: an entry is not a 32-bit integer."},
        BadRecord{"ScriptLoneMinus", "learning", "-", "Invalid level script: an entry is not a 32-bit integer."},
        BadRecord{"ScriptSpace", "learning", "0, 1", "Invalid level script: an entry is not a 32-bit integer."},
        BadRecord{"ScriptOverflow", "learning", "2147483648", "Invalid level script: an entry is not a 32-bit integer."},
        BadRecord{"ScriptSlotSeven", "learning", "0,7", "Invalid level script: a slot lies outside -1..6."},
        BadRecord{"ScriptMinusTwo", "learning", "-2", "Invalid level script: a slot lies outside -1..6."}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LevelConstruction, PreRevealedIndicesMustBeRanks) {
    // One value just below and one just above the valid range.
    for (const std::int32_t index : {-1, 7}) {
        LevelResponse response = Record("normal", SevenAnswers);
        // The valid 0 comes first, so checking only the first entry would let the record through.
        response.preanswer = std::vector<std::int32_t>{0, index};
        EXPECT_EQ(MessageOf(response), "Invalid pre-revealed answer: an index lies outside 0..6.");
    }
}

// The content is read before the mode, so a record without either fails on its content.
TEST(LevelConstruction, UndecryptableContentFails) {
    // With an empty mode the record would fail as "Invalid level mode." if the mode were looked at
    // first, so the same errors in both rounds fix the order.
    for (const char* mode : {"normal", ""}) {
        LevelResponse response = Record(mode, SevenAnswers);
        response.answers.clear();
        try {
            Level level(response);
            ADD_FAILURE() << "empty content accepted";
        } catch (const Vantle::Appendix::ArgumentError& error) {
            EXPECT_EQ(error.ParamName(), "content");
        }
        response.answers = "QUJD";  // three bytes: not a whole block
        EXPECT_THROW(Level{response}, Platform::Crypto::CryptoError);
        // The character @ is not in the Base64 alphabet, so this fails at decoding, before any
        // cipher block is considered.
        response.answers = "@@@@";
        EXPECT_THROW(Level{response}, Platform::Crypto::CryptoError);
    }
}

// One list per answer, matched by position. An empty list means that the answer has no
// alternative, and its place must still be kept or the later lists would shift to the wrong
// answers.
const char* const Alternatives = R"([["pommes"],[],["creme brulee"],["arc en ciel","ARCS-EN-CIEL"],[],[],["Noisette"]])";

TEST(LevelAlternatives, TheRecordsAlternativesAreDecryptedAndNormalised) {
    LevelResponse response = Record("predictive", SevenAnswers);
    response.alternatives = EncryptContent(Alternatives);
    const Level level(response);
    EXPECT_EQ(level.Alternatives().at(3), (std::vector<std::u16string>{u"arc en ciel", u"ARCS-EN-CIEL"}));
    EXPECT_EQ(level.PreprocessAlternatives().forms,
              (std::vector<std::u16string>{u"pommes", u"cremebrulee", u"arcenciel", u"arcs-en-ciel", u"noisette"}));
    // Runs parallel to the forms: owners[i] is the index of the answer that forms[i] belongs to.
    // Answer 3 has two alternatives and so appears twice; answers 1, 4 and 5 have none and do not
    // appear.
    EXPECT_EQ(level.PreprocessAlternatives().owners, (std::vector<std::int32_t>{0, 2, 3, 3, 6}));
    // The letters to find are those of the answers only.
    EXPECT_EQ(level.CountLettersInAnswers(), 50);
    // A record without alternatives is valid and gives an empty list, unlike empty answer content,
    // which is an error.
    EXPECT_TRUE(Level(Record("normal", SevenAnswers)).Alternatives().empty());
}

TEST(LevelAlternatives, BadAlternativesFailTheLevelWithAClearMessage) {
    // Pairs of decrypted text and expected message. The outer array must hold exactly seven lists,
    // each made of texts only. Messages count answers from 1, so the blank text in the list at
    // index 1 is reported for answer 2.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"not json", "Invalid level alternatives: not JSON."},
        {R"({"a":1})", "Invalid level alternatives: not 7 lists, one per answer."},
        {R"([[],[],[],[],[],[]])", "Invalid level alternatives: not 7 lists, one per answer."},
        {R"([[],[],[],[],[],[],[1]])", "Invalid level alternatives: a list is not an array of texts."},
        {R"([[],[],[],[],[],[],"a"])", "Invalid level alternatives: a list is not an array of texts."},
        {R"([[],["x"," "],[],[],[],[],[]])", "Invalid level alternatives: an alternative of answer 2 is empty."},
    };
    for (const auto& [content, message] : cases) {
        LevelResponse response = Record("normal", SevenAnswers);
        response.alternatives = EncryptContent(content);
        EXPECT_EQ(MessageOf(response), message) << content;
    }
    // The alternatives themselves are valid here, so the mode alone causes the refusal.
    LevelResponse learning = Record("learning", "0,1");
    learning.alternatives = EncryptContent(Alternatives);
    EXPECT_EQ(MessageOf(learning), "Invalid level alternatives: a learning level has none.");
    LevelResponse undecryptable = Record("normal", SevenAnswers);
    undecryptable.alternatives = "QUJD";
    // A failed decryption surfaces as the cipher's own error type and not as an "Invalid level
    // alternatives" message.
    EXPECT_THROW(Level{undecryptable}, Platform::Crypto::CryptoError);
}

TEST(LevelAccessors, SettingAnswersRenormalisesThem) {
    Level level(Record("normal", SevenAnswers));
    // The setter replaces the whole list and accepts two answers; the rule of seven applies to
    // records read by the constructor.
    level.SetAnswers({u"Élan", u"Straße"});
    EXPECT_EQ(level.PreprocessAnswers(), (std::vector<std::u16string>{u"elan", u"straße"}));
    // The culture decides the lower case of I: Turkish gives a dotless ı, where the other cultures
    // tested here would give "irmak".
    level.SetAnswers({u"IRMAK"}, Platform::Text::Culture::FromName("tr"));
    EXPECT_EQ(level.PreprocessAnswers(), (std::vector<std::u16string>{u"ırmak"}));
    level.SetAlternatives({{u"Élans"}, {u"Strasse", u"STRASSEN"}});
    EXPECT_EQ(level.PreprocessAlternatives().forms, (std::vector<std::u16string>{u"elans", u"strasse", u"strassen"}));
    level.SetAlternatives({{}, {u"IRMAKLAR"}}, Platform::Text::Culture::FromName("tr"));
    // The empty first list adds no form, but it still counts as a position, so the only form
    // belongs to answer 1.
    EXPECT_EQ(level.PreprocessAlternatives(), (Vantle::Models::AlternativeForms{{u"ırmaklar"}, {1}}));
}

TEST(LevelAccessors, SettersKeepTheInvariants) {
    Level level(Record("learning", "0"));
    EXPECT_THROW(level.SetPreAnswers({7}), std::invalid_argument);
    EXPECT_THROW(level.SetIndexAnswers(std::vector<std::int32_t>{-2}), std::invalid_argument);
    level.SetIndexAnswers(std::vector<std::int32_t>{-1, 6});
    EXPECT_EQ(level.IndexAnswers(), (std::vector<std::int32_t>{-1, 6}));
}

}  // namespace
