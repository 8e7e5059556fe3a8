/*
 * Checks how resource names are looked up in an ordered list of root folders, with or without the
 * file extension. The list is global: the fixture fills two roots, points the lookup at them and
 * puts the defaults back afterwards. Names that could lead out of a root must find nothing.
 */
#include "platform/base/resources.h"

#include "platform/base/files.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::TemporaryFolder;

class Resources : public testing::Test {
protected:
    void SetUp() override {
        Platform::Files::WriteFileAtomically(first_ / "Strings/en.json", R"({"hello":"Hello"})");
        Platform::Files::WriteFileAtomically(first_ / "Notes/readme.txt", "notes");
        // The same name as in the first root with other content, so a lookup in the wrong order
        // shows up in the text.
        Platform::Files::WriteFileAtomically(second_ / "Strings/en.json", "shadowed");
        Platform::Files::WriteFileAtomically(second_ / "Strings/fr.json", R"({"hello":"Bonjour"})");
        Platform::Files::WriteFileAtomically(second_ / "Pictures/logo.png", "png");
        Platform::Files::WriteFileAtomically(outside_ / "secret.json", "secret");
        Platform::Resources::SetRoots({first_.Path(), second_.Path()});
    }
    // An empty list selects the default roots, so later tests do not search the temporary folders.
    void TearDown() override { Platform::Resources::SetRoots({}); }

    TemporaryFolder first_;
    TemporaryFolder second_;
    TemporaryFolder outside_;
};

TEST_F(Resources, FindsNamesWithoutExtensionInRootOrder) {
    EXPECT_EQ(Platform::Resources::LoadText("Strings/en"), R"({"hello":"Hello"})");
    EXPECT_EQ(Platform::Resources::LoadText("Strings/fr"), R"({"hello":"Bonjour"})");
    EXPECT_EQ(Platform::Resources::LoadText("Notes/readme"), "notes");
    EXPECT_EQ(Platform::Resources::Find("Pictures/logo.png"), second_ / "Pictures/logo.png");
}

TEST_F(Resources, MissingOrEscapingNamesFindNothing) {
    const std::string escape = "../" + outside_.Path().filename().string() + "/secret";
    // Dot segments are refused even where they would stay inside the root, as in
    // "Strings/../Strings/en". The absolute path matters because joining it to a root with
    // operator/ would drop the root altogether.
    for (const std::string& name : {std::string("Strings/de"), std::string("Strings"), std::string(""), escape,
                                    std::string("Strings/../Strings/en"), std::string("./Strings/en"),
                                    (outside_ / "secret").string()}) {
        EXPECT_EQ(Platform::Resources::Find(name), std::nullopt) << name;
        EXPECT_EQ(Platform::Resources::LoadText(name), std::nullopt) << name;
    }
}

TEST(ResourceRoots, DefaultsSearchBesideTheProgramFirst) {
    Platform::Resources::SetRoots({});
    const auto roots = Platform::Resources::Roots();
    ASSERT_EQ(roots.size(), 2U);
    // The link /proc/self/exe leads to the running program, so the expected folder does not depend
    // on the working directory.
    EXPECT_EQ(roots[0], std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    EXPECT_EQ(roots[1].filename(), "assets");
    // The source tree's assets are found from a build tree.
    EXPECT_TRUE(Platform::Resources::LoadText("Strings/en").has_value());
}

}  // namespace
