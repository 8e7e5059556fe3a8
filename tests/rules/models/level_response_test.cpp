/*
 * Checks how the JSON text of a level record turns into a LevelResponse and back. FromJson either
 * returns a record or throws a LevelError whose text names the faulty member, and the tests
 * compare both outcomes. Failing inputs go through MessageOf, which turns the exception into a
 * plain string that a table row can state. The last test carries a parsed record on into a Level,
 * joining this parser to the decryption that the Level constructor does.
 */
#include "rules/models/level_response.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/models/encrypted_content.h"
#include "rules/models/level.h"
#include "rules/models/level_error.h"
#include "support/nested_json.h"

namespace {

using Vantle::Models::Level;
using Vantle::Models::LevelError;
using Vantle::Models::LevelResponse;

// Returns the error text, or "parsed" when nothing is thrown, so an input that is wrongly accepted
// shows up as a readable mismatch. Only LevelError is caught; an exception of another type escapes
// and fails the calling test.
std::string MessageOf(std::string_view json) {
    try {
        LevelResponse::FromJson(json);
    } catch (const LevelError& error) {
        return error.what();
    }
    return "parsed";
}

TEST(LevelRecord, MissingMembersTakeTheirDefaults) {
    EXPECT_EQ(LevelResponse::FromJson("{}"), LevelResponse{});
    // An absent list is nullopt, which differs from a list that is present but empty.
    EXPECT_EQ(LevelResponse::FromJson("{}").preanswer, std::nullopt);
}

TEST(LevelRecord, MembersAreReadByNameAndUnknownOnesIgnored) {
    // The last member differs from the first only in its capital letter. If names were matched
    // without regard to case, it would replace "abc" in the id.
    const LevelResponse r = LevelResponse::FromJson(R"({
        "id": "abc", "rank": 12, "lang": "tr", "type": "quiz", "media": "Şehir", "stats": true,
        "mode": "normal", "answers": "QUJD", "prejoker": 2, "preanswer": [0, 3], "indexBackground": -4,
        "extra": {"nested": [1, 2]}, "Id": "ignored, names are exact"})");
    EXPECT_EQ(r.id, "abc");
    EXPECT_EQ(r.rank, 12);
    EXPECT_EQ(r.lang, "tr");
    EXPECT_EQ(r.type, "quiz");
    EXPECT_EQ(r.media, "Şehir");
    EXPECT_TRUE(r.stats);
    EXPECT_EQ(r.mode, "normal");
    // The text stays as it was sent: "QUJD" is Base64, but decoding and decrypting are left to
    // Level.
    EXPECT_EQ(r.answers, "QUJD");
    EXPECT_EQ(r.prejoker, 2);
    EXPECT_EQ(r.preanswer, (std::vector<std::int32_t>{0, 3}));
    EXPECT_EQ(r.indexBackground, -4);
}

TEST(LevelRecord, NullMembersCountAsMissing) {
    EXPECT_EQ(LevelResponse::FromJson(R"({"id": null, "rank": null, "preanswer": null})"), LevelResponse{});
}

TEST(LevelRecord, RoundTripsThroughItsJson) {
    LevelResponse r;
    r.id = "x";
    r.media = "Crème";
    r.prejoker = -3;
    // An engaged but empty list must come back as such, and after the reset below nullopt must
    // come back as nullopt. The two compare unequal, so ToJson has to write them differently.
    r.preanswer = std::vector<std::int32_t>{};
    EXPECT_EQ(LevelResponse::FromJson(r.ToJson()), r);
    r.preanswer.reset();
    EXPECT_EQ(LevelResponse::FromJson(r.ToJson()), r);
}

// One rejected input: the name becomes the suffix of the test's name, and the message must match
// in full.
struct BadJson {
    const char* name;
    const char* json;
    const char* message;
};

class BadJsonRecords : public testing::TestWithParam<BadJson> {};

TEST_P(BadJsonRecords, FailWithAClearMessage) {
    EXPECT_EQ(MessageOf(GetParam().json), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Records, BadJsonRecords,
    testing::Values(
        BadJson{"NotAnObject", "[1]", "Malformed level record: not a JSON object."},
        BadJson{"StringRank", R"({"rank": "1"})", "Level record member 'rank' must be an integer."},
        BadJson{"FractionalPrejoker", R"({"prejoker": 1.5})", "Level record member 'prejoker' must be an integer."},
        BadJson{"NumericId", R"({"id": 7})", "Level record member 'id' must be a string."},
        BadJson{"StringStats", R"({"stats": "true"})", "Level record member 'stats' must be a boolean."},
        BadJson{"PreanswerObject", R"({"preanswer": {"0": 1}})", "Level record member 'preanswer' must be an array of integers."},
        BadJson{"PreanswerStrings", R"({"preanswer": ["0"]})", "Level record member 'preanswer' must be an integer."},
        BadJson{"RankTooBig", R"({"rank": 2147483648})", "Level record member 'rank' does not fit in 32 bits."},
        BadJson{"RankTooSmall", R"({"rank": -2147483649})", "Level record member 'rank' does not fit in 32 bits."},
        BadJson{"HugeUnsigned", R"({"prejoker": 18446744073709551615})", "Level record member 'prejoker' does not fit in 32 bits."},
        BadJson{"PreanswerOverflow", R"({"preanswer": [4294967296]})", "Level record member 'preanswer' does not fit in 32 bits."}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LevelRecord, Int32LimitsFit) {
    const LevelResponse r = LevelResponse::FromJson(R"({"rank": 2147483647, "indexBackground": -2147483648})");
    EXPECT_EQ(r.rank, 2147483647);
    // Written as a subtraction because 2147483648 does not fit in a 32-bit int, so negating that
    // literal would give a wider type.
    EXPECT_EQ(r.indexBackground, -2147483647 - 1);
}

TEST(LevelRecord, MalformedJsonFails) {
    // The deep nesting sits in a member the record does not know, so ignored members must still
    // pass the parser's limits.
    const std::string tooDeep = R"({"unknown": )" + TestSupport::TooDeepArrays() + "}";
    // In order: no text, an unclosed object, a trailing comma, a byte that is not valid UTF-8, a
    // cut-off literal and excessive nesting.
    for (const std::string& text : {std::string(), std::string("{"), std::string(R"({"id": "a",})"),
                                    std::string("{\"id\": \"\xff\"}"), std::string("nul"), tooDeep}) {
        // Only the prefix is fixed; what follows it is left open.
        EXPECT_THAT(MessageOf(text), testing::StartsWith("Malformed level record: ")) << text;
    }
}

TEST(LevelRecord, BuildsALevelFromItsText) {
    const std::string content = Vantle::Testing::EncryptContent("un,deux,trois,quatre,cinq,six,sept");
    // The content is pasted into the JSON without escaping, which works because Base64 text holds
    // no quotes or backslashes.
    const Level level(LevelResponse::FromJson(R"({"id":"n1","mode":"predictive","answers":")" + content + "\"}"));
    EXPECT_EQ(level.State(), Level::Type::Predictive);
    EXPECT_EQ(level.Answers()[6], u"sept");
}

}  // namespace
