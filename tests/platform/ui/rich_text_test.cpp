/*
 * Checks how rich text markup is split into runs, each with its own text, size, colour, link or
 * sprite. Most tests parse a short string at a given base size and compare the runs with expected
 * ones, many of them built by Text. Tags that cannot be understood must come through as plain
 * characters, while sizes that are merely too large are clamped. Colour parsing is also tested on
 * its own.
 */
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

namespace {

using Platform::Pixel;
using namespace Platform::UI;

RichRun Text(std::u16string text, float size, std::optional<Pixel> color = std::nullopt, std::string link = {}) {
    RichRun run;
    run.text = std::move(text);
    run.size = size;
    run.color = color;
    run.link = std::move(link);
    return run;
}

constexpr Pixel White{255, 255, 255, 255};

TEST(RichText, HiddenAnswerMarkupBecomesWhiteLettersAndEnlargedDots) {
    // A signed size adds to the current one, 20 + 3 = 23, and the last two hex digits of a colour
    // are its alpha, 0x80 = 128.
    const auto runs = ParseRichText(u"<color=white>A</color><size=+3>•</size><color=#FF000080>-</color>", 20);
    const std::vector<RichRun> expected{Text(u"A", 20, White), Text(u"•", 23), Text(u"-", 20, Pixel{255, 0, 0, 128})};
    EXPECT_EQ(runs, expected);
}

TEST(RichText, SpritesAreRunsOfTheirOwnWithTint) {
    const auto runs = ParseRichText(u"x<sprite=0 tint=1><sprite name=\"coin\">", 10);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].sprite, (InlineSprite{0, "", true}));
    // A sprite given by name has index -1, while one given by index has an empty name.
    EXPECT_EQ(runs[2].sprite, (InlineSprite{-1, "coin", false}));
}

TEST(RichText, NestedTagsCloseInnermostFirst) {
    // Relative sizes build on the enclosing tag, not on the base: 50% of 20 is 10, and +2 inside
    // it gives 12 rather than 22. The first closing tag goes back to 10, not to 20.
    const auto runs = ParseRichText(u"<size=50%>a<size=+2>b</size>c</size><b>d</b>", 20);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0], Text(u"a", 10));
    EXPECT_EQ(runs[1], Text(u"b", 12));
    EXPECT_EQ(runs[2], Text(u"c", 10));
    EXPECT_TRUE(runs[3].bold);
}

TEST(RichText, LinksMarkTheirText) {
    const auto runs = ParseRichText(u"Read the <link=\"privacy\">privacy policy</link>.", 10);
    const std::vector<RichRun> expected{Text(u"Read the ", 10), Text(u"privacy policy", 10, std::nullopt, "privacy"),
                                        Text(u".", 10)};
    EXPECT_EQ(runs, expected);
}

TEST(RichText, UnknownOrBrokenTagsStayAsWritten) {
    const std::u16string cases[] = {u"a < b", u"1 <3 and 2>1", u"<blink>x</blink>", u"<color=#GG0000>x", u"</color>x",
                                    u"<size=abc>x", u"<sprite=-1>", u"<", u"<<color=red>>", u"<size=0>x",
                                    // Sizes and indices from outside text that no run can take.
                                    u"<size=0%>x", u"<size=-5%>x", u"<size=nan>x", u"<size=inf>x", u"<size=inf%>x",
                                    u"<size=+nan>x", u"<sprite index=1e30>", u"<sprite index=nan>", u"<sprite index=1.5>",
                                    u"<sprite=99999999999>"};
    for (const std::u16string& text : cases) {
        std::u16string joined;
        // Joining the runs shows whether a character was lost, however the parser divides the
        // text.
        for (const RichRun& run : ParseRichText(text, 10)) joined += run.text;
        // Only the inner tag is valid here, so it is consumed and the brackets around it remain as
        // text.
        if (text == u"<<color=red>>") {
            EXPECT_EQ(joined, u"<>");
        } else {
            EXPECT_EQ(joined, text) << Platform::UI::StripRichText(text).size();
        }
    }
}

TEST(RichText, SizesPastTheLargestAreClamped) {
    // These sizes are finite, unlike the inf and nan above, so the tag is accepted and its size
    // limited.
    for (const char16_t* markup : {u"<size=5000>a", u"<size=+1e30>a", u"<size=1e30%>a", u"<size=3e38>a"}) {
        const auto runs = ParseRichText(markup, 20);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].size, LargestRichTextSize);
    }
    EXPECT_EQ(ParseRichText(u"<sprite index=2>", 10).at(0).sprite, (InlineSprite{2, "", false}));
}

TEST(RichText, HtmlColours) {
    // In the short form each digit is doubled, f to ff, and a colour without alpha digits is
    // opaque.
    EXPECT_EQ(ParseHtmlColor("#fff"), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(ParseHtmlColor("#11223344"), (Pixel{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(ParseHtmlColor("Yellow"), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(ParseHtmlColor("#12345"), std::nullopt);
    EXPECT_EQ(ParseHtmlColor("nocolour"), std::nullopt);
    EXPECT_EQ(ParseHtmlColor(""), std::nullopt);
}

}  // namespace
