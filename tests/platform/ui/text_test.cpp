/*
 * Checks text measuring, wrapping, fitting and drawing, first on bare TextSettings and then
 * through Label components on a canvas. Glyph widths depend on the font, so the tests seldom state
 * them: they measure a reference text with PreferredWidth or PreferredHeight and compare against
 * that, with a small tolerance. The label tests go on to check that the fitted size, the text area
 * and the link hit test agree with the label's rectangle. The last ones cover words made of
 * several pieces, screen densities and enormous sizes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/text.h"
#include "platform/ui/display.h"
#include "platform/ui/label.h"
#include "platform/ui/text_fit.h"
#include "platform/ui/text_layout.h"
#include "ui_fixture.h"

namespace {

using namespace Platform::UI;

TextSettings Text(std::u16string text, float size = 20) {
    TextSettings settings;
    settings.text = std::move(text);
    settings.size = size;
    return settings;
}

// Takes the settings by value, so a fitted size can be tried with the same box and wrapping while
// the caller's settings keep their own size.
TextSettings Text(TextSettings settings, float size) {
    settings.size = size;
    return settings;
}

TEST(TextLayout, PreferredWidthGrowsWithTextSizeAndSpacing) {
    const float base = PreferredWidth(Text(u"ABCD"));
    EXPECT_GT(base, 30);
    EXPECT_GT(PreferredWidth(Text(u"ABCDE")), base);
    EXPECT_NEAR(PreferredWidth(Text(u"ABCD", 40)), 2 * base, 3);
    TextSettings spaced = Text(u"ABCD");
    spaced.characterSpacing = 10;  // a tenth of an em after each of 4 characters
    // The spacing is in hundredths of an em: 10 at size 20 adds 2 units per character, and the
    // last character gets its share too.
    EXPECT_NEAR(PreferredWidth(spaced), base + 4 * 2, 1.5f);
    EXPECT_NEAR(PreferredWidth(Text(u"<size=40>ABCD</size>")), PreferredWidth(Text(u"ABCD", 40)), 0.5f);
    EXPECT_EQ(PreferredWidth(Text(u"")), 0);
}

TEST(TextLayout, WrapsAtSpacesWithinTheBoxWidth) {
    TextSettings settings = Text(u"one two three four five six");
    const float oneLine = PreferredHeight(settings);
    // The reference height was taken before this, while no width was set to wrap the text.
    settings.width = 80;
    EXPECT_GT(PreferredHeight(settings), 2.5f * oneLine);
    // The width of 80 stays set, so this shows that switching wrapping off is enough to get one
    // line again.
    settings.wrap = false;
    EXPECT_FLOAT_EQ(PreferredHeight(settings), oneLine);
    EXPECT_GT(PreferredHeight(Text(u"a\nb")), 1.8f * oneLine);
}

TEST(TextLayout, NoBreakSpacesKeepTheirNeighboursOnOneLine) {
    // French puts a narrow no-break space before "!" and "?": the mark never starts a line alone.
    for (const std::u16string space : {u"\u00A0", u"\u202F", u"\u2007"}) {
        TextSettings settings = Text(u"Bravo" + space + u"!");
        const float oneLine = PreferredHeight(settings);
        // Room for the word but not for the mark. The line must run over the box rather than
        // break, because the only gap is a no-break space; the ordinary space further down does
        // break at the same width.
        settings.width = PreferredWidth(Text(u"Bravo")) + 1;
        EXPECT_FLOAT_EQ(PreferredHeight(settings), oneLine) << Platform::Text::ToUtf8(space);
    }
    TextSettings breakable = Text(u"Bravo !");
    breakable.width = PreferredWidth(Text(u"Bravo")) + 1;
    EXPECT_GT(PreferredHeight(breakable), 1.8f * PreferredHeight(Text(u"Bravo !")));
}

TEST(TextLayout, AccentedTurkishAndCyrillicTextAndMissingGlyphsLayOutWithoutFailing) {
    // The last two strings hold a private use character, an emoji that takes two UTF-16 units, and
    // a noncharacter. They must still take up width and produce a picture.
    for (const std::u16string text : {u"ÀÉÎÕÜ çñß", u"İĞŞÖÇ ığşöç", u"ЖЩЯЁ жщяё", u"\uE000\U0001F600", u"\uFFFF"}) {
        const TextLayout layout = LayoutText(Text(text), 2);
        EXPECT_GT(layout.width, 0);
        EXPECT_FALSE(layout.picture.Empty());
    }
}

TEST(TextLayout, LinkAreasCoverTheLinkedWords) {
    TextSettings settings = Text(u"see <link=\"terms\">terms</link> here");
    const TextLayout layout = LayoutText(settings, 1);
    ASSERT_EQ(layout.links.size(), 1u);
    const LinkArea& link = layout.links[0];
    EXPECT_EQ(link.id, "terms");
    // The link starts where the text before it ends, so the space after "see" has to count in the
    // measured width.
    EXPECT_NEAR(link.x, PreferredWidth(Text(u"see ")), 1);
    EXPECT_NEAR(link.width, PreferredWidth(Text(u"terms")), 1);
}

TEST(TextFit, TextShrinksInWholePointsUntilItFitsItsBoxDownToTheMinimum) {
    TextSettings line = Text(u"A title too long for its box", 30);
    line.wrap = false;
    // Measured at size 30 before the box is narrowed, so the text needs roughly 0.6 * 30 = 18
    // points to fit, well below the 25 used as a minimum further down.
    line.width = 0.6f * PreferredWidth(line);
    line.height = 60;
    const float fitted = FitFontSize(line, 10);
    EXPECT_LT(fitted, 30);
    EXPECT_EQ(fitted, std::floor(fitted));
    EXPECT_TRUE(FitsBox(Text(line, fitted)));
    // One point more must fail, otherwise a size that is merely small enough would pass the test.
    EXPECT_FALSE(FitsBox(Text(line, fitted + 1))) << "the largest size that fits";
    EXPECT_EQ(FitFontSize(line, 25), 25) << "no smaller than the minimum, fitting or not";

    TextSettings fits = line;
    // With wrapping off, the narrow width copied from line does not affect this measurement. The
    // two spare units make the text fit as it is, and it must then keep its size of 30.
    fits.width = PreferredWidth(line) + 2;
    EXPECT_EQ(FitFontSize(fits, 10), 30);

    TextSettings wrapped = Text(u"one two three four five six seven eight", 30);
    wrapped.width = 200;
    // Height for two lines at size 30, too little for eight words wrapped at 200. Shrinking helps
    // twice: more words go on a line, and each line is lower.
    wrapped.height = PreferredHeight(Text(u"x", 30)) * 2;
    const float shrunk = FitFontSize(wrapped, 8);
    EXPECT_LT(shrunk, 30);
    EXPECT_LE(MeasureText(Text(wrapped, shrunk)).height, wrapped.height + 0.5f) << "its lines fit the height";
}

class LabelTest : public UiTest::UiFixture {};

TEST_F(LabelTest, ALabelWithAMinimumSizeShrinksItsTextIntoItsRectangle) {
    auto& object = Platform::UI::CreateUIObject("title", *canvas);
    auto& rect = Platform::UI::RectOf(object);
    rect.SetSizeDelta({160, 40});
    auto* label = object.AddComponent<Label>();
    label->SetText(u"Ежедневный подарок");
    label->SetFontSize(34);
    label->SetWordWrapping(false);
    label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    // No minimum size has been set yet, so the text is not shrunk and is wider than the rectangle.
    EXPECT_GT(label->TextArea().width, 160) << "at its font size it runs over";

    label->SetMinimumFontSize(12);
    EXPECT_LT(label->FittedFontSize(), 34);
    const Rect area = label->TextArea();
    const Rect box = rect.GetRect();
    EXPECT_GE(area.x, box.x - 0.5f);
    EXPECT_LE(area.Max().x, box.Max().x + 0.5f);
    EXPECT_GE(area.y, box.y - 0.5f);
    EXPECT_LE(area.Max().y, box.Max().y + 0.5f);
    EXPECT_NEAR(label->RenderedSize().x, area.width, 0.01f) << "drawn at the fitted size";
    // Fitting leaves the requested size alone. That is what lets the shorter text below return to
    // 34 instead of staying at the shrunken size.
    EXPECT_EQ(label->FontSize(), 34);

    label->SetText(u"Gift");
    EXPECT_EQ(label->FittedFontSize(), 34) << "a text that fits keeps the font size";
}

TEST_F(LabelTest, FindLinkAtTurnsAScreenPointIntoTheLinkUnderIt) {
    auto& rect = Child(*canvas, {0, 0}, {0, 0}, {0, 0}, {100, 500}, {300, 40});
    auto* label = rect.GetGameObject().AddComponent<Label>();
    label->SetFontSize(20);
    label->SetText(u"<link=\"a\">first</link> <link=\"b\">second</link>");
    const float firstWidth = PreferredWidth(Text(u"first"));
    // The rectangle reaches from (100, 500) to (400, 540) and the text starts at its upper left. A
    // y of 530 is 10 below the top and inside the line of size 20, while 505 is 35 below the top
    // and misses it.
    EXPECT_EQ(label->FindLinkAt({100 + firstWidth / 2, 530}), "a");
    EXPECT_EQ(label->FindLinkAt({100 + firstWidth + 20, 530}), "b");
    EXPECT_EQ(label->FindLinkAt({390, 530}), std::nullopt);
    EXPECT_EQ(label->FindLinkAt({110, 505}), std::nullopt);  // below the line
}

TEST_F(LabelTest, InlineSpritesTakeRoomAndAMissingSpriteIsSkipped) {
    TextSettings settings = Text(u"a<sprite=0>b");
    std::vector<Sprite> sprites{Sprite::Whole(Platform::Picture(10, 10, {255, 255, 255, 255}))};
    // Measured before the sprite list is attached, when the tag has no picture to show and takes
    // no room.
    const float without = PreferredWidth(settings);
    settings.sprites = &sprites;
    // The square 10 by 10 picture is scaled to the font size, so it adds 20 and not 10.
    EXPECT_NEAR(PreferredWidth(settings), without + 20, 0.5f);
}

}  // namespace

namespace {

TEST(TextLayout, PiecesWithoutSpacesBetweenThemWrapTogether) {
    using namespace Platform::UI;
    for (const std::u16string text : {u"aaaa <color=red>bbbb</color>.", u"aaaa bbbb"}) {
        TextSettings settings = Text(text);
        // The text without markup gets letter spacing instead, 5 hundredths of an em or 1 unit per
        // character at size 20, so both cases must wrap in the same way.
        settings.characterSpacing = text.find(u'<') == std::u16string::npos ? 5 : 0;
        // One letter short of both words, so the second word cannot finish on the first line.
        settings.width = PreferredWidth(Text(u"aaaa bbb"));
        const TextLayout layout = LayoutText(settings, 1);
        const float oneLine = PreferredHeight(Text(u"a"));
        // Two lines: the second word (with its full stop) moves down whole, nothing is split.
        EXPECT_NEAR(layout.height, 2 * oneLine, 1) << Platform::Text::ToUtf8(text);
        EXPECT_GE(layout.width + 0.5f, PreferredWidth(Text(u"bbbb")));
    }
}

}  // namespace

namespace {

class DensityTest : public UiTest::UiFixture {};

TEST_F(DensityTest, ALabelSizedToItsPreferredWidthStaysOnOneLineAtEveryDensity) {
    using namespace Platform::UI;
    for (float density : {1.0f, 1.5f, 2.0f, 3.0f}) {
        auto display = Display::CreateOffscreen(host.GetEngine(), 540, 960, density);
        auto& rect = Child(*canvas, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {10, 40});
        auto* label = rect.GetGameObject().AddComponent<Label>();
        label->SetFontSize(23);
        label->SetText(u"Illicit lillies, wavy tilde ~ jiffy");
        // The width is exactly the measured one, with nothing to spare. If the text came out wider
        // when drawn at some density, its last word would wrap, and the height would pass the
        // limit of 34.5 below.
        rect.SetSizeDelta({label->PreferredWidth(), 40});
        display->Draw();
        EXPECT_LT(label->RenderedSize().y, 1.5f * 23) << density;
        Platform::Destroy(&rect.GetGameObject());
        host.StepFrame();
    }
}

}  // namespace

namespace {

TEST(TextLayout, RunawaySizesAreBoundedInsteadOfExhaustingMemory) {
    using namespace Platform::UI;
    std::vector<Sprite> sprites{Sprite::Whole(Platform::Picture(4, 4, {255, 255, 255, 255}))};
    // The percentage asks for 20 * 1,000,000 = 20 million units. The sprite sits inside the same
    // tag, so letters and picture both have to be held within the 4096 limit.
    TextSettings settings = Text(u"<size=100000000%>Wide<sprite=0></size>");
    settings.sprites = &sprites;
    const TextLayout layout = LayoutText(settings, 2);
    EXPECT_LE(layout.picture.Width(), 4096);
    EXPECT_LE(layout.picture.Height(), 4096);
}

}  // namespace
