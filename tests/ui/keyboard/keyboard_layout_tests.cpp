/*
 * Checks which letter rows a locale gets and how the keyboard turns those rows into keys that are
 * placed, typed and zoomed. The plain tests read the static layout tables directly. The fixture
 * tests first call SetupFor, which builds the keys for a locale and steps a frame, and then
 * measure or tap them. Expected places are formulas of the letter width w and height h, so a
 * change to the margin or to the longest row moves many of them at once.
 */
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "platform/ui/canvas.h"
#include "ui/keyboard/keyboard_fixture.h"

namespace {

using Vantle::Models::Locale;
using Vantle::UI::KeyboardLayout;
using Vantle::UI::KeyButtonOptimized;
using Vantle::UI::VirtualKeyboardOptimized;
using WidgetTests::KeyboardTest;

// One locale and its expected rows. A country that starts with the terminator selects the Locale
// constructor that takes a language alone.
struct LayoutCase {
    const char* language;
    const char* country;
    std::array<std::u16string_view, 3> rows;  // top to bottom, as the keys stand left to right
};

TEST(KeyboardLayouts, EachLanguageGetsTheRowsOfItsKeyboard) {
    constexpr std::array<std::u16string_view, 3> Qwerty{u"QWERTYUIOP", u"ASDFGHJKL", u"ZXCVBNM"};
    // Spanish shows that the country counts as well as the language: MX and AR get a middle row
    // ending in Ñ, while ES, or no country at all, gets plain QWERTY.
    const LayoutCase cases[] = {
        {"fr", "FR", {u"AZERTYUIOP", u"QSDFGHJKLM", u"WXCVBN"}},
        {"de", "DE", {u"QWERTZUIOPÜ", u"ASDFGHJKLÖÄ", u"YXCVBNMß"}},
        {"tr", "TR", {u"QWERTYUIOPĞÜ", u"ASDFGHJKLŞİ", u"ZXCVBNMÖÇ"}},
        {"ru", "RU", {u"ЙЦУКЕНГШЩЗХЪ", u"ФЫВАПРОЛДЖЭ", u"ЯЧСМИТЬБЮ"}},
        {"es", "MX", {u"QWERTYUIOP", u"ASDFGHJKLÑ", u"ZXCVBNM"}},
        {"es", "AR", {u"QWERTYUIOP", u"ASDFGHJKLÑ", u"ZXCVBNM"}},
        {"es", "ES", Qwerty},
        {"es", "", Qwerty},
        {"en", "US", Qwerty},
        {"it", "IT", Qwerty},
        {"pt", "BR", Qwerty},
        {"nl", "NL", Qwerty},
        {"ja", "JP", Qwerty},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "_" + c.country);
        const Locale locale = *c.country == '\0' ? Locale(c.language) : Locale(c.language, c.country);
        const KeyboardLayout& layout = VirtualKeyboardOptimized::GetLocalizedLayout(locale);
        for (std::size_t row = 0; row < c.rows.size(); ++row) EXPECT_EQ(layout[row], c.rows[row]) << "row " << row + 1;
    }
}

// Keys are looked up by their character, so a letter that stood twice in a layout would make
// KeyFor ambiguous. A repeated letter raises count twice but enters the set once, and the sizes
// then differ.
TEST(KeyboardLayouts, NoLayoutRepeatsAKeyAndAllAreUpperCase) {
    for (const KeyboardLayout* layout :
         {&VirtualKeyboardOptimized::AZERTYLayout, &VirtualKeyboardOptimized::QWERTYLayout,
          &VirtualKeyboardOptimized::GERMAN_QWERTZLayout, &VirtualKeyboardOptimized::TURKISH_QLayout,
          &VirtualKeyboardOptimized::RUSSIAN_JCUKENLayout, &VirtualKeyboardOptimized::LATINAMERICA_SPANISH_QWERTYLayout}) {
        std::set<char16_t> seen;
        std::size_t count = 0;
        for (std::u16string_view row : *layout) {
            for (char16_t c : row) {
                seen.insert(c);
                ++count;
                // ß has no single-letter capital; every other key shows its capital.
                if (c != u'ß') {
                    EXPECT_EQ(Locale("tr", "TR").Culture().ToUpper(c), c);
                }
            }
        }
        EXPECT_EQ(seen.size(), count);
    }
}

// The longest German row has 11 keys, so w = 535 / 11, about 48.6. Its centres run from -5w (Q) to
// 5w, while the 8 keys of the third row run from -3.5w (Y) to 3.5w (ß).
TEST_F(KeyboardTest, GermanRowsAreCentredUnderTheLongestRow) {
    SetupFor("de", "DE");
    const float w = (540.0f - 5) / 11;
    // Four equal rows, three of letters and one for the space bar, put the row centres at 1.5h,
    // 0.5h, -0.5h and -1.5h.
    const float h = (Vantle::UI::KeyboardDesign::PanelHeight - 5) / 4;
    EXPECT_FLOAT_EQ(keyboard.LetterWidth(), w);
    EXPECT_FLOAT_EQ(keyboard.LetterHeight(), h);
    // 11 + 11 + 8 letters; dash, backspace and space are not counted.
    EXPECT_EQ(keyboard.KeyCount(), 30u);
    // Third row: 8 keys, 1.5 key widths free on each side beside the margin.
    const auto& y = Platform::UI::RectOf(Key(u'Y'));
    EXPECT_FLOAT_EQ(y.AnchoredPosition().x, -3.5f * w);
    EXPECT_FLOAT_EQ(y.AnchoredPosition().y, -0.5f * h);
    EXPECT_FLOAT_EQ(Platform::UI::RectOf(Key(u'ß')).AnchoredPosition().x, 3.5f * w);
    EXPECT_FLOAT_EQ(Platform::UI::RectOf(Key(u'Q')).AnchoredPosition().x, -5.0f * w);
    EXPECT_FLOAT_EQ(Platform::UI::RectOf(Key(u'Q')).AnchoredPosition().y, 1.5f * h);
    EXPECT_EQ(y.SizeDelta(), Platform::Vector2(w, h));

    const auto& space = Platform::UI::RectOf(Space());
    EXPECT_EQ(space.SizeDelta(), Platform::Vector2(270, h));
    EXPECT_FLOAT_EQ(space.AnchoredPosition().y, -1.5f * h);
    const auto& dash = Platform::UI::RectOf(Dash());
    // The dash starts 2.5 in from the left edge at -270 and is 1.25w wide, so it ends near -206.7,
    // short of the Y key's left edge at -4w, about -194.5. Backspace mirrors it on the right.
    EXPECT_FLOAT_EQ(dash.AnchoredPosition().x, 1.25f * w / 2 - 270 + 2.5f);
    EXPECT_FLOAT_EQ(dash.AnchoredPosition().y, -0.5f * h);
    EXPECT_FLOAT_EQ(Platform::UI::RectOf(Backspace()).AnchoredPosition().x, 270 - 1.25f * w / 2 - 2.5f);
    EXPECT_EQ(dash.SizeDelta(), Platform::Vector2(1.25f * w, h));
}

// Both layouts have 12 + 11 + 9 = 32 keys, so the count can't show that the second setup replaced
// the first; the missing Ğ does. The text typed before and after the switch ends up in one string,
// each letter once, so the subscriptions outlive a setup without doubling.
TEST_F(KeyboardTest, TurkishAndRussianKeysTypeTheirOwnLetters) {
    SetupFor("tr", "TR");
    EXPECT_EQ(keyboard.KeyCount(), 32u);
    ASSERT_NE(keyboard.KeyFor(u'İ'), nullptr);
    // The lookup takes the exact character and does not fold case.
    EXPECT_EQ(keyboard.KeyFor(u'i'), nullptr);
    Tap(Key(u'İ'));
    Tap(Key(u'Ğ'));

    SetupFor("ru", "RU");
    EXPECT_EQ(keyboard.KeyCount(), 32u);
    EXPECT_EQ(keyboard.KeyFor(u'Ğ'), nullptr);
    EXPECT_FLOAT_EQ(keyboard.LetterWidth(), (540.0f - 5) / 12);
    Tap(Key(u'Й'));
    Tap(Key(u'Ю'));
    EXPECT_EQ(typed, u"İĞЙЮ");
}

// A bubble at the end of a row uses the side sprite and leans towards the middle of the keyboard.
// P has Q's offsets negated and swapped, and a scale of -1 mirrors the same sprite. A and L count
// as ends too, although their row is shorter than the top one.
TEST_F(KeyboardTest, ZoomBubblesLeanInwardsAtTheEndsOfARow) {
    SetupFor("en", "US");
    const float w = keyboard.LetterWidth();
    struct BubbleCase {
        char16_t key;
        float left, right, scaleX;
        bool side;
    };
    const BubbleCase cases[] = {
        {u'Q', 2.5f, 0.394f * w + 2.5f, 1, true},
        {u'W', -0.198f * w, 0.198f * w, 1, false},
        {u'P', -(0.394f * w + 2.5f), -2.5f, -1, true},
        {u'A', 2.5f, 0.394f * w + 2.5f, 1, true},
        {u'L', -(0.394f * w + 2.5f), -2.5f, -1, true},
        // The last row sits between the dash and backspace keys: centred bubbles only.
        {u'Z', -0.198f * w, 0.198f * w, 1, false},
        {u'M', -0.198f * w, 0.198f * w, 1, false},
    };
    for (const BubbleCase& c : cases) {
        KeyButtonOptimized* key = keyboard.KeyFor(c.key);
        ASSERT_NE(key, nullptr);
        EXPECT_FLOAT_EQ(key->zoomRectTransform->OffsetMin().x, c.left) << char(c.key);
        EXPECT_FLOAT_EQ(key->zoomRectTransform->OffsetMax().x, c.right) << char(c.key);
        EXPECT_EQ(key->zoomRectTransform->GetTransform().LocalScale().x, c.scaleX) << char(c.key);
        EXPECT_EQ(key->zoom->GetSprite()->name, c.side ? key->zoomSideSprite.name : key->zoomSprite.name) << char(c.key);
        EXPECT_EQ(key->zoomLabel->Text(), std::u16string(1, c.key));
    }
}

TEST_F(KeyboardTest, TheBubblesOfDashAndBackspaceShowTheirIconAboveTheKey) {
    SetupFor("en", "US");
    // World corners are read straight from the rectangles below, so the layout has to be brought
    // up to date first.
    Platform::UI::Canvas::ForceUpdateCanvases();
    for (Vantle::UI::SpecialKeyButtonOptimized* key : {keyboard.leftSpecialKey.Get(), keyboard.rightSpecialKey.Get()}) {
        SCOPED_TRACE(key->GetGameObject().Name());
        // Corner 0 is taken as the bottom left and corner 2 as the top right.
        const auto icon = key->zoomIcon->Rect().GetWorldCorners();
        const auto bubble = key->zoom->Rect().GetWorldCorners();
        const float keyTop = Platform::UI::RectOf(key->GetGameObject()).GetWorldCorners()[2].y;
        EXPECT_GT(icon[0].y, keyTop) << "the icon sits in the bubble's head, over the key";
        EXPECT_LT(icon[2].y, bubble[2].y) << "and inside the bubble";
    }
}

}  // namespace
