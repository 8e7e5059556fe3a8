#include "framework/util/toolkit.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Utilities::Toolkit;

TEST(Toolkit, FindsTheCultureOfAnEnglishLanguageName) {
    const std::pair<const char*, const char*> rows[] = {
        {"French", "fr"}, {"Turkish", "tr"}, {"Spanish (Mexico)", "es-MX"}, {"German (Austria)", "de-AT"}};
    for (const auto& [name, culture] : rows) {
        const auto found = Toolkit::GetCultureInfoFromSystemLanguageName(name);
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_EQ(found->Name(), culture);
    }
    for (const char* name : {"french", "Klingon", "", "Français"}) {
        EXPECT_EQ(Toolkit::GetCultureInfoFromSystemLanguageName(name), std::nullopt) << name;
    }
}

}  // namespace
