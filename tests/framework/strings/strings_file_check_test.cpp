/*
 * Feeds small hand-made strings files to the parser, the comparison, the placeholder check and the
 * tag scanner, and matches the exact problems they report. Parser tests start from JSON text,
 * while the comparison and placeholder tests build a StringsFile directly. A change to the wording
 * of a message therefore has to be made here as well.
 */
#include "framework/strings/strings_file_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using StringsCheck::CheckPlaceholders;
using StringsCheck::CompareWithReference;
using StringsCheck::MarkupTagsOf;
using StringsCheck::ParseStringsFile;
using StringsCheck::StringsFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Skips the parser, so entries can hold whatever a test needs, and problems starts out empty.
StringsFile FileOf(std::string_view locale, std::vector<std::pair<std::string, std::string>> entries) {
    return StringsFile{std::string(locale), std::move(entries), {}};
}

// A JSON text with one fault, and a fragment of the message it must cause.
struct MalformedCase {
    const char* text;
    const char* problem;
};

class MalformedFiles : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedFiles, AreReportedWithTheirLocale) {
    const StringsFile file = ParseStringsFile("fr", GetParam().text);
    // ElementsAre with a single matcher demands exactly one problem, so a fault that sets off a
    // second message fails too.
    EXPECT_THAT(file.problems, ElementsAre(AllOf(StartsWith("fr: "), HasSubstr(GetParam().problem))));
}

// The cases go from the outer shape inwards: JSON syntax, root, array, entry, key, value,
// duplicates. In the raw string, \n is left for the JSON parser to decode, so that value consists
// of a space and a line break.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MalformedFiles,
    testing::Values(MalformedCase{R"({"strings": [)", "not valid JSON"},
                    MalformedCase{"", "not valid JSON"},
                    MalformedCase{R"([{"key": "a", "value": "x"}])", "the root is not a JSON object"},
                    MalformedCase{R"({"string": []})", "no \"strings\" array"},
                    MalformedCase{R"({"strings": {"key": "a", "value": "x"}})", "no \"strings\" array"},
                    MalformedCase{R"({"strings": [42]})", "entry 0 is not an object"},
                    MalformedCase{R"({"strings": [{"value": "x"}]})", "entry 0 has no text \"key\""},
                    MalformedCase{R"({"strings": [{"key": 7, "value": "x"}]})", "entry 0 has no text \"key\""},
                    MalformedCase{R"({"strings": [{"key": "a"}]})", "'a' has no text \"value\""},
                    MalformedCase{R"({"strings": [{"key": "a", "value": ["x"]}]})", "'a' has no text \"value\""},
                    MalformedCase{R"({"strings": [{"key": "a", "value": ""}]})", "'a' has an empty value"},
                    MalformedCase{R"({"strings": [{"key": "a", "value": " \n"}]})", "'a' has an empty value"},
                    MalformedCase{R"({"strings": [{"key": "a", "value": "x"}, {"key": "a", "value": "y"}]})",
                                  "'a' occurs twice"}));

// The keys come as b, then a, so sorting them would fail the test. The extra members "version" and
// "note" must not cause a problem.
TEST(WellFormedFile, KeepsItsEntriesInOrderAndIgnoresOtherMembers) {
    const StringsFile file = ParseStringsFile(
        "de", R"({"version": 2, "strings": [{"key": "b", "value": "Bé", "note": "x"}, {"key": "a", "value": "A"}]})");
    EXPECT_THAT(file.problems, IsEmpty());
    EXPECT_THAT(file.entries, ElementsAre(Pair("b", "Bé"), Pair("a", "A")));
    ASSERT_NE(file.Find("a"), nullptr);
    EXPECT_EQ(*file.Find("a"), "A");
    EXPECT_EQ(file.Find("c"), nullptr);
}

TEST(ComparedTranslation, MatchingTheReferenceHasNoProblem) {
    const StringsFile english = FileOf("en", {{"lbl.time.format", "{0}h {1}m"},
                                              {"lbl.policy", "Read our <link=\"p\">policy</link>."},
                                              {"btn.ok", "OK"}});
    // Placeholders are compared as a set: a language may put them in another order.
    const StringsFile turkish = FileOf("tr", {{"btn.ok", "Tamam"},
                                              {"lbl.time.format", "{1} dk {0} sa"},
                                              {"lbl.policy", "<link=\"p\">Politikamızı</link> oku."}});
    // The entries also stand in another order than in the reference, which must not matter because
    // keys are looked up by name.
    EXPECT_THAT(CompareWithReference(english, turkish), IsEmpty());
}

TEST(ComparedTranslation, NamesEachKeyThatDiffers) {
    const StringsFile english = FileOf("en", {{"lbl.level.format", "Level {0}"},
                                              {"lbl.policy", "Read our <link=\"p\">policy</link>."},
                                              {"btn.ok", "OK"}});
    // Holds one fault of each kind: btn.ok is absent, btn.cancel is extra, the index is 1 instead
    // of 0, and the link tags are gone.
    const StringsFile french = FileOf("fr", {{"lbl.level.format", "Niveau {1}"},
                                             {"lbl.policy", "Lisez notre politique."},
                                             {"btn.cancel", "Annuler"}});
    // The order of the messages is left open, but their number is not: a fifth problem would fail.
    // The gap left by {1} without {0} is not reported here, because only CheckPlaceholders looks
    // for it.
    EXPECT_THAT(CompareWithReference(english, french),
                UnorderedElementsAre("fr: 'btn.ok' is missing", "fr: 'btn.cancel' is not a key of en",
                                     "fr: 'lbl.level.format' has placeholders {1} where en has {0}",
                                     "fr: 'lbl.policy' does not keep the rich-text tags of en"));
}

TEST(Placeholders, SuitTheKindOfTheirKey) {
    // Two of the eight texts are correct: lbl.clock.format, whose indices form {0, 1} whatever
    // their order, and lbl.plain. The other six break one rule each.
    const StringsFile file = FileOf("en", {{"lbl.clock.format", "{1}:{0}"},
                                           {"lbl.plain", "No braces here"},
                                           {"lbl.bare.format", "Level"},
                                           {"lbl.unfilled", "Level {0}"},
                                           {"lbl.open.format", "Level {0} of {1"},
                                           {"lbl.close", "Level }"},
                                           {"lbl.named.format", "Level {0} {level}"},
                                           {"lbl.gap.format", "{0} and {2}"}});
    // Each faulty text gives one message. "Level {0} {level}" has two stray braces, but the scan
    // keeps only a flag, and its valid {0} saves it from counting as a format without placeholder.
    EXPECT_THAT(CheckPlaceholders(file),
                UnorderedElementsAre("en: 'lbl.bare.format' is a format without placeholder",
                                     "en: 'lbl.unfilled' holds a placeholder that the code never fills",
                                     "en: 'lbl.open.format' has a brace outside a {n} placeholder",
                                     "en: 'lbl.close' has a brace outside a {n} placeholder",
                                     "en: 'lbl.named.format' has a brace outside a {n} placeholder",
                                     "en: 'lbl.gap.format' skips a placeholder index: {0} {2}"));
}

TEST(MarkupTags, AreListedInOrderAndALoneAngleIsText) {
    // The "<" after 3 runs into the next "<" and is skipped, and the final ">" has no opening
    // bracket left to close. Tags that touch, as "</color><size=+3>" do, are still listed
    // separately.
    EXPECT_THAT(MarkupTagsOf("3 < 4 <color=white>x</color><size=+3>•</size> >"),
                ElementsAre("<color=white>", "</color>", "<size=+3>", "</size>"));
    // An opening bracket at the very end finds no partner, which ends the scan.
    EXPECT_THAT(MarkupTagsOf("no tags <"), IsEmpty());
}

}  // namespace
