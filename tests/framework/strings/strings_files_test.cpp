// The shipped strings files, read from the source tree: every locale must be well-formed and
// translate exactly the English keys, and English must hold every key the code looks up.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/localisation/localization_data.h"
#include "framework/strings/strings_file_check.h"
#include "platform/base/files.h"

namespace {

using Korvane::Core::Localization::LocalizationData;
using StringsCheck::CheckPlaceholders;
using StringsCheck::CompareWithReference;
using StringsCheck::MarkupTagsOf;
using StringsCheck::PlaceholdersOf;
using StringsCheck::ReadStringsFile;
using StringsCheck::StringsFile;
using testing::IsEmpty;
using testing::IsSupersetOf;

// This file lies in tests/framework/strings/ of the source tree; the files in assets/Strings/.
std::filesystem::path StringsFolder() {
    const std::filesystem::path tests = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    return tests.parent_path() / "assets" / "Strings";
}

// Every strings file of the folder, so that a locale added later is checked too.
std::vector<std::filesystem::path> AllPaths() {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(StringsFolder()))
        if (entry.path().extension() == ".json") paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

const std::vector<StringsFile>& AllFiles() {
    static const std::vector<StringsFile> files = [] {
        std::vector<StringsFile> read;
        for (const auto& path : AllPaths()) read.push_back(ReadStringsFile(path.stem().string(), path));
        return read;
    }();
    return files;
}

const StringsFile* FileOf(std::string_view locale) {
    const auto& files = AllFiles();
    const auto found =
        std::find_if(files.begin(), files.end(), [locale](const StringsFile& file) { return file.locale == locale; });
    return found == files.end() ? nullptr : &*found;
}

TEST(StringsFiles, CoverEveryInterfaceLocale) {
    ASSERT_TRUE(std::filesystem::is_directory(StringsFolder())) << StringsFolder();
    std::set<std::string> locales;
    for (const StringsFile& file : AllFiles()) locales.insert(file.locale);
    EXPECT_THAT(locales, IsSupersetOf({"en", "fr", "es", "es_MX", "it", "de", "pt", "nl", "tr", "ru"}));
}

TEST(StringsFiles, AreWellFormed) {
    for (const StringsFile& file : AllFiles()) {
        EXPECT_THAT(file.problems, IsEmpty());
        EXPECT_THAT(CheckPlaceholders(file), IsEmpty());
    }
}

TEST(StringsFiles, AreAcceptedByTheLocaliser) {
    for (const auto& path : AllPaths()) {
        EXPECT_NO_THROW(LocalizationData::Parse(Platform::Files::ReadFile(path))) << path;
    }
}

TEST(StringsFiles, TranslateExactlyTheEnglishKeys) {
    const StringsFile* english = FileOf("en");
    ASSERT_NE(english, nullptr);
    for (const StringsFile& file : AllFiles()) {
        if (&file == english) continue;
        EXPECT_THAT(CompareWithReference(*english, file), IsEmpty());
    }
}

// Any link in the privacy text opens the policy, so each locale needs one with words to tap.
TEST(StringsFiles, PrivacyTextLinksToThePolicy) {
    for (const StringsFile& file : AllFiles()) {
        const std::string* text = file.Find("lbl.gdpr.content");
        if (text == nullptr) {
            ADD_FAILURE() << file.locale << ": no privacy text";
            continue;
        }
        const std::size_t open = text->find("<link=");
        const std::size_t close = text->find("</link>");
        if (open == std::string::npos || close == std::string::npos || close < open) {
            ADD_FAILURE() << file.locale << ": the privacy text has no <link=…>…</link>: " << *text;
            continue;
        }
        std::string linked = text->substr(open, close - open);
        for (const std::string& tag : MarkupTagsOf(linked)) linked.erase(linked.find(tag), tag.size());
        EXPECT_NE(linked.find_first_not_of(" "), std::string::npos) << file.locale << ": the link has no text";
    }
}

struct CodeKey {
    const char* key;
    std::set<int> placeholders;
};

// The keys the code passes to the localiser, with the arguments it fills them with.
TEST(EnglishStrings, HoldEveryKeyTheCodeLooksUp) {
    const std::vector<CodeKey> keys{
        {"lbl.daily.reward.msg.format", {0}},  // the daily reward
        {"lbl.double.reward", {}},
        {"freecoins.popup.button.coins.format", {0}},  // the coins of a video or a promoted app
        {"lbl.popup.hint.format", {0}},  // the hint price
        {"lbl.reward.msg.format", {0}},  // the rank reward
        {"level.rating.label", {}},
        {"thanks.label", {}},
        {"lbl.level.format", {0}},  // the level number
        {"lbl.gdpr.content", {}},
        {"lbl.settings.haptics.on", {}},
        {"lbl.settings.haptics.off", {}},
        {"lbl.settings.sounds.on", {}},
        {"lbl.settings.sounds.off", {}},
        {"lbl.timer.dhms.format", {0, 1, 2, 3}},  // days, hours, minutes, seconds
        {"lbl.timer.hms.format", {0, 1, 2}},  // hours, minutes, seconds
    };
    const StringsFile* english = FileOf("en");
    ASSERT_NE(english, nullptr);
    for (const CodeKey& code : keys) {
        const std::string* text = english->Find(code.key);
        ASSERT_NE(text, nullptr) << code.key;
        EXPECT_EQ(PlaceholdersOf(*text), code.placeholders) << code.key;
    }
}

}  // namespace
