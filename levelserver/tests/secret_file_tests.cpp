/*
 * Writes small files into a temporary folder and reads them back through the token and content key
 * readers. Good files must come back trimmed, with letter case kept; bad ones must raise a
 * SecretFileError. The message has to name the file and the reason without quoting the content.
 */
#include "secret_file.h"

#include "platform/base/files.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using LevelServer::ReadContentKeyFile;
using LevelServer::ReadTokenFile;
using LevelServer::SecretFileError;

// Answers "read" when nothing is thrown, a text that fails the expectations below. Another
// exception type passes through and fails the test.
std::string ErrorOf(std::string (*read)(const std::filesystem::path&), const std::filesystem::path& file) {
    try {
        read(file);
    } catch (const SecretFileError& error) {
        return error.what();
    }
    return "read";
}

TEST(SecretFiles, AreTrimmedOfSurroundingWhiteSpace) {
    TestSupport::TemporaryFolder folder;
    Platform::Files::WriteFileAtomically(folder / "token", "  \tAbC123xyz\r\n\n");
    Platform::Files::WriteFileAtomically(folder / "key", "\n6F1C2B9E4A7D3F8051E6C2A9B4D7F03E \n");
    EXPECT_EQ(ReadTokenFile(folder / "token"), "AbC123xyz");
    EXPECT_EQ(ReadContentKeyFile(folder / "key"), "6F1C2B9E4A7D3F8051E6C2A9B4D7F03E");
}

TEST(SecretFiles, ABadFileIsAClearErrorThatNeverShowsItsContent) {
    TestSupport::TemporaryFolder folder;
    struct Case {
        std::string content;
        bool key;
        std::string error;
    };
    // The three bad keys have 31 digits, 33 digits, and 32 characters ending in a g, so both
    // length and alphabet are covered.
    const std::vector<Case> cases = {
        {" \n", false, "is empty"},
        {"two words", false, "must be printable ASCII without spaces"},
        {"6f1c2b9e4a7d3f8051e6c2a9b4d7f03", true, "must be 32 hexadecimal digits"},
        {"6f1c2b9e4a7d3f8051e6c2a9b4d7f03e0", true, "must be 32 hexadecimal digits"},
        {"6f1c2b9e4a7d3f8051e6c2a9b4d7f03g", true, "must be 32 hexadecimal digits"},
        {std::string(5000, 'a'), true, "is too large for a secret file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.substr(0, 40));
        Platform::Files::WriteFileAtomically(folder / "secret", c.content);
        const std::string error = ErrorOf(c.key ? &ReadContentKeyFile : &ReadTokenFile, folder / "secret");
        EXPECT_THAT(error, testing::HasSubstr(c.error));
        EXPECT_THAT(error, testing::HasSubstr((folder / "secret").string()));
        // The content of two white-space characters is exempt, being too short to tell a leak from
        // ordinary text.
        if (c.content.size() > 4) {
            EXPECT_THAT(error, testing::Not(testing::HasSubstr(c.content.substr(0, 20))));
        }
    }
    EXPECT_THAT(ErrorOf(&ReadTokenFile, folder / "missing"), testing::HasSubstr("cannot read"));
}

}  // namespace
