/*
 * Checks that Parse reads text nested up to MaxDepth and answers deeper, malformed or badly
 * encoded text with ParseError.
 */
#include "platform/base/json_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/nested_json.h"

namespace {

using Platform::Json::MaxDepth;
using Platform::Json::Parse;
using Platform::Json::ParseError;
using TestSupport::NestedArrays;

TEST(JsonText, ReadsDocumentsNestedUpToTheCap) {
    EXPECT_EQ(Parse(R"({"a": [1, {"b": "c"}], "d": true})")["a"][1]["b"], "c");
    EXPECT_EQ(Parse("7"), 7);
    const std::string deepest = NestedArrays(MaxDepth);
    EXPECT_EQ(Parse(deepest).dump(), deepest);
    // The object counts as a level too, so one array fewer fits inside it. dump() writes no
    // spaces, hence the different key text.
    EXPECT_EQ(Parse(R"({"k": )" + NestedArrays(MaxDepth - 1) + "}").dump(), R"({"k":)" + NestedArrays(MaxDepth - 1) + "}");
}

TEST(JsonText, RefusesWhatNoReaderShouldWalk) {
    // 1e999 is well-formed JSON but overflows a double, and the byte FF cannot occur in UTF-8.
    const std::string cases[] = {
        NestedArrays(MaxDepth + 1),
        R"({"k":)" + NestedArrays(MaxDepth) + "}",
        // The document of a hostile server: far deeper, yet small enough to pass any size cap.
        R"({"k":)" + NestedArrays(100'000) + "}",
        std::string(100'000, '{'),
        R"({"idLevel": 1e999})",
        "{",
        "",
        "{\"a\": \"\xff\"}",
    };
    for (const std::string& text : cases) {
        EXPECT_THROW(Parse(text), ParseError) << text.substr(0, 40);
    }
}

}  // namespace
