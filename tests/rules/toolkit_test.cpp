/*
 * Checks the shared helpers: normal forms of text, edit distance, decryption of content,
 * hexadecimal parsing and the clock. Normal forms depend on a culture, which is either passed in
 * or taken from a replaceable game culture, and the clock can be replaced in the same way. Both
 * replacements are process-wide state, so a test that installs one has to put the default back.
 * Decryption separates unusable arguments, reported as ArgumentError with the parameter's name,
 * from content that cannot be decrypted, reported as CryptoError.
 */
#include "rules/toolkit.h"

#include <gtest/gtest.h>

#include "rules/models/content_key.h"
#include "rules/models/encrypted_content.h"
#include "rules/argument_error.h"
#include "platform/base/crypto.h"

namespace {

using Platform::Text::Culture;
using Vantle::Appendix::ArgumentError;
using Vantle::Appendix::Toolkit;

// Installs a game culture for one test and restores the default afterwards.
class GameCulture {
public:
    explicit GameCulture(Toolkit::CultureSource source) { Toolkit::SetGameCultureSource(source); }
    // Passing nullptr brings the default source back. Doing it in the destructor covers tests that
    // leave early through a failed assertion or an exception.
    ~GameCulture() { Toolkit::SetGameCultureSource(nullptr); }
    // A copy would restore the default when it is destroyed, while the original's test is still
    // relying on its culture.
    GameCulture(const GameCulture&) = delete;
    GameCulture& operator=(const GameCulture&) = delete;
};

// A plain function, so that its address can serve as the culture source.
Culture Turkish() { return Culture::FromName("tr-TR"); }

struct NormalCase {
    const char* name;
    std::u16string text;
    std::u16string expected;
};

class EnglishNormalisation : public testing::TestWithParam<NormalCase> {};

TEST_P(EnglishNormalisation, FoldsCaseAccentsAndWhiteSpace) {
    EXPECT_EQ(Toolkit::PreprocessString(GetParam().text), GetParam().expected);
}

// Accents go by splitting a letter into base and combining mark and dropping the mark, so É
// becomes e and Й becomes и. Letters without such a split, such as ß, œ and ø, are only lowered.
// The spacing accent ´ is no combining mark and stays. White space of every kind listed is
// removed, not collapsed: a double space leaves nothing.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, EnglishNormalisation,
    testing::Values(NormalCase{"AccentsAndDoubleSpace", u"Crème  Brûlée", u"cremebrulee"},
                    NormalCase{"ApostropheStays", u"L'Été", u"l'ete"},
                    NormalCase{"HyphensStay", u"Rock-N-Roll", u"rock-n-roll"},
                    NormalCase{"TabAndNoBreakSpaceGo", u"ice\tcream\u00A0cone", u"icecreamcone"},
                    NormalCase{"EveryWhiteSpaceKindGoes", u"a\u2003b\u202Fc\u3000d\u2028e\u2029f\u0085g\r\nh", u"abcdefgh"},
                    NormalCase{"SharpSHasNoDecomposition", u"Straße", u"straße"},
                    NormalCase{"LigatureHasNoDecomposition", u"Œuf", u"œuf"},
                    NormalCase{"OtherUndecomposedLetters", u"ÆØŁĐ", u"æøłđ"},
                    NormalCase{"CedillaTildeCyrillic", u"Ça Niño ЁЙ", u"caninoеи"},
                    NormalCase{"DottedCapitalIOutsideTurkish", u"İ", u"i"},
                    NormalCase{"DecomposedInputRecomposes", u"e\u0301a", u"ea"},
                    NormalCase{"SpacingMarksAndDigitsStay", u"5 ^ `x´", u"5^`x´"},
                    NormalCase{"Empty", u"", u""},
                    NormalCase{"SupplementaryCharacterSurvives", u"A\U0001F600", u"a\U0001F600"},
                    NormalCase{"LoneSurrogateSurvives", std::u16string(1, u'\xDC00'), std::u16string(1, u'\xDC00')},
                    NormalCase{"Istanbul", u"ISTANBUL", u"istanbul"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ToolkitCulture, TurkishGameCultureLowersIToDotless) {
    GameCulture turkish(&Turkish);
    EXPECT_EQ(Toolkit::PreprocessString(u"ISTANBUL"), u"ıstanbul");
    EXPECT_EQ(Toolkit::PreprocessString(u"İzmir"), u"izmir");
    // The single-character form follows the game culture too, so it agrees with the form of a
    // whole text.
    EXPECT_EQ(Toolkit::PreprocessChar(u'I'), u'ı');
}

// The game culture is Turkish during both calls, so a dotted i in the result can only come from
// the culture passed in.
TEST(ToolkitCulture, ExplicitCultureWinsOverGameCulture) {
    GameCulture turkish(&Turkish);
    EXPECT_EQ(Toolkit::PreprocessString(u"ISTANBUL", Culture::FromName("en")), u"istanbul");
    EXPECT_EQ(Toolkit::PreprocessString(u"ISTANBUL", Culture::Invariant()), u"istanbul");
}

TEST(ToolkitCulture, DefaultGameCultureIsEnglish) {
    EXPECT_EQ(Toolkit::GameCulture().Language(), "en");
}

TEST(ToolkitChar, NormalFormOfOneCharacter) {
    // nullopt means that the character has no place in the normal form; callers must handle it and
    // not expect a substitute.
    EXPECT_EQ(Toolkit::PreprocessChar(u' '), std::nullopt);
    EXPECT_EQ(Toolkit::PreprocessChar(u'\t'), std::nullopt);
    EXPECT_EQ(Toolkit::PreprocessChar(u'\u00A0'), std::nullopt);
    EXPECT_EQ(Toolkit::PreprocessChar(u'É'), u'e');
    EXPECT_EQ(Toolkit::PreprocessChar(u'-'), u'-');
    EXPECT_EQ(Toolkit::PreprocessChar(u'ß'), u'ß');
    EXPECT_EQ(Toolkit::PreprocessChar(u'\xD83D'), u'\xD83D');  // half of a supplementary character
}

struct DistanceCase {
    std::u16string a;
    std::u16string b;
    std::int32_t expected;
};

class Distance : public testing::TestWithParam<DistanceCase> {};

TEST_P(Distance, IsTheOptimalStringAlignmentDistanceBothWays) {
    // Each pair is measured in both directions, because the result must not depend on which text
    // is the guess.
    const auto& [a, b, expected] = GetParam();
    EXPECT_EQ(Toolkit::DamerauLevenshteinDistance(a, b), expected);
    EXPECT_EQ(Toolkit::DamerauLevenshteinDistance(b, a), expected);
}

// A swap of neighbours costs 1, so "badcfe" is three swaps away from "abcdef". The pair "ca" and
// "abc" tells this variant from the unrestricted one: swapping to "ac" and then inserting b
// between the swapped letters would cost 2, but a swapped pair may not be edited again, so the
// distance is 3.
INSTANTIATE_TEST_SUITE_P(Toolkit, Distance,
                         testing::Values(DistanceCase{u"abcd", u"abdc", 1},  // adjacent swap
                                         DistanceCase{u"ca", u"abc", 3},     // no substring edited twice
                                         DistanceCase{u"", u"abc", 3},
                                         DistanceCase{u"", u"", 0},
                                         DistanceCase{u"pomme", u"pomme", 0},
                                         DistanceCase{u"kitten", u"sitting", 3},
                                         DistanceCase{u"chocolat", u"chocolta", 1},
                                         DistanceCase{u"chocolat", u"xhocolta", 2},
                                         DistanceCase{u"abcdef", u"badcfe", 3}));

TEST(ToolkitContent, DecryptsWhatTheServerEncrypts) {
    const std::string content = Vantle::Testing::EncryptContent("Pomme,Poire,Crème brûlée");
    EXPECT_EQ(Toolkit::Decrypt(content, Vantle::Models::ContentKey), u"Pomme,Poire,Crème brûlée");
}

TEST(ToolkitContent, DropsALeadingByteOrderMarkOnly) {
    // The literals are split because a and b are hexadecimal digits and would otherwise be read as
    // part of the \xBF escape before them.
    const std::string content = Vantle::Testing::EncryptContent("\xEF\xBB\xBF" "a\xEF\xBB\xBF" "b");
    // The first mark disappears, while the one inside the text survives as U+FEFF.
    EXPECT_EQ(Toolkit::Decrypt(content, Vantle::Models::ContentKey), u"a\uFEFFb");
}

TEST(ToolkitContent, EmptyArgumentsAreNamed) {
    // Written out as try and catch because the parameter name and message are checked, not just
    // the type. Reaching FAIL means that nothing was thrown.
    try {
        Toolkit::Decrypt("", Vantle::Models::ContentKey);
        FAIL() << "empty content decrypted";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.ParamName(), "content");
        EXPECT_STREQ(error.what(), "Invalid content.");
    }
    try {
        // "AAAA" decodes to three bytes, which is no whole cipher block, yet the key is the
        // argument reported, so the key is checked before decryption starts.
        Toolkit::Decrypt("AAAA", "");
        FAIL() << "empty key accepted";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.ParamName(), "key");
        EXPECT_STREQ(error.what(), "Invalid key.");
    }
}

TEST(ToolkitContent, BadKeyIsNamedWithoutBeingRepeated) {
    // Has the 32 characters of a 16-byte key, so the z digits and not the length make it invalid.
    const std::string secretLookingKey = "zz7113696f145bb7aba725571e9fd3b4";
    try {
        Toolkit::Decrypt(Vantle::Testing::EncryptContent("a"), secretLookingKey);
        FAIL() << "non-hexadecimal key accepted";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.ParamName(), "key");
        // npos means that the key's text does not occur in the message.
        EXPECT_EQ(std::string(error.what()).find(secretLookingKey), std::string::npos);
    }
}

TEST(ToolkitContent, CorruptContentFails) {
    const std::string keyA = "000102030405060708090a0b0c0d0e0f";
    const std::string keyB = "0f0e0d0c0b0a09080706050403020100";
    const std::string good = Vantle::Testing::EncryptContent("abc", keyA);
    EXPECT_THROW(Toolkit::Decrypt("not base64!", Vantle::Models::ContentKey), Platform::Crypto::CryptoError);
    EXPECT_THROW(Toolkit::Decrypt("QUJD", Vantle::Models::ContentKey), Platform::Crypto::CryptoError);  // 3 bytes
    // Decrypting with the right key first shows that the content is sound, so the two failures
    // after it are due to the key.
    EXPECT_EQ(Toolkit::Decrypt(good, keyA), u"abc");
    EXPECT_THROW(Toolkit::Decrypt(good, keyB), Platform::Crypto::CryptoError);   // padding
    // "0011" is valid hexadecimal, so it passes the parsing and is refused by the cipher for its
    // size. That is why the type is CryptoError here and ArgumentError for a key with bad digits.
    EXPECT_THROW(Toolkit::Decrypt(good, "0011"), Platform::Crypto::CryptoError);  // 2-byte key
}

TEST(ToolkitContent, HexDigitsOfEitherCase) {
    EXPECT_EQ(Toolkit::HexStringToBytes("00ff7Fa0"), (std::vector<std::uint8_t>{0x00, 0xff, 0x7f, 0xa0}));
    EXPECT_TRUE(Toolkit::HexStringToBytes("").empty());
    // Two digits make one byte, so an odd number of digits is an error and the last one is not
    // padded.
    EXPECT_THROW(Toolkit::HexStringToBytes("abc"), ArgumentError);
    EXPECT_THROW(Toolkit::HexStringToBytes("0g"), ArgumentError);
    // Number-parsing functions commonly accept a leading sign; here both characters must be
    // digits.
    EXPECT_THROW(Toolkit::HexStringToBytes("+1"), ArgumentError);
}

// The fraction .25 is exact in binary, so the value passes through a double unchanged and shows
// that parts of a second are kept.
double FixedClock() { return 1700000000.25; }

TEST(ToolkitClock, ReadsTheInstalledClock) {
    Toolkit::SetUnixClock(&FixedClock);
    EXPECT_DOUBLE_EQ(Toolkit::CurrentUnixTimestamp(), 1700000000.25);
    // The clock is shared by the whole process, so without this reset later tests would keep
    // reading the fixed time.
    Toolkit::SetUnixClock(nullptr);
    EXPECT_GT(Toolkit::CurrentUnixTimestamp(), 1700000000.0);  // the system clock again
}

}  // namespace
