/*
 * Tests how the desktop bridge looks up installed apps, chooses its default folders and answers a
 * share request. The lookup runs against desktop entry files written into a temporary tree, with
 * the folder order given to the constructor. The default folders come from process-wide
 * environment variables, so that test saves them first and restores them on every way out.
 */
#include "platform/sdk/desktop_native_bridge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace {

using Platform::Sdk::DesktopNativeBridge;

void WriteEntry(const std::filesystem::path& folder, const std::string& name, const std::string& content) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name) << content;
}

TEST(DesktopNativeBridge, AnAppIsInstalledWhenTheFirstFolderHoldingItsEntryShowsIt) {
    TestSupport::TemporaryFolder root;
    const std::filesystem::path user = root / "user";
    const std::filesystem::path system = root / "system";
    WriteEntry(system, "com.vantle.words.desktop", "[Desktop Entry]\nType=Application\nExec=words\n");
    WriteEntry(system, "com.vantle.quiz.desktop", "[Desktop Entry]\nExec=quiz\n");
    // The user folder is searched first, so this hidden entry wins over the visible one of the
    // same name in the system folder. Its CRLF line ends must not keep Hidden=true from being
    // recognised.
    WriteEntry(user, "com.vantle.quiz.desktop", "[Desktop Entry]\r\nHidden=true\r\n");
    WriteEntry(system, "com.vantle.broken.desktop", "Exec=broken\n");
    // Hidden stands in the action's group, not in [Desktop Entry], so the app still counts as
    // installed.
    WriteEntry(system, "com.vantle.action.desktop", "[Desktop Entry]\nExec=a\n[Desktop Action x]\nHidden=true\n");
    // A folder with a matching name is not an entry.
    std::filesystem::create_directories(system / "com.vantle.folder.desktop");
    // A valid entry one level above the searched folders: "../outside" would find it if
    // identifiers were joined to the folder as paths unchecked.
    WriteEntry(root.Path(), "outside.desktop", "[Desktop Entry]\n");

    const DesktopNativeBridge bridge({user, system});
    const std::vector<std::pair<std::string, bool>> cases = {
        {"com.vantle.words", true},   {"com.vantle.quiz", false},  {"com.vantle.broken", false},
        {"com.vantle.action", true},  {"com.vantle.folder", false}, {"com.vantle.missing", false},
        {"../outside", false},        {"user/../../outside", false}, {"", false},
        {".hidden", false},           {"com vantle", false},
    };
    for (const auto& [identifier, installed] : cases) EXPECT_EQ(bridge.HasInstalledApp(identifier), installed) << identifier;
}

// Puts the variable back as it was when the test ends.
class SavedVariable {
public:
    explicit SavedVariable(const char* name) : name_(name) {
        // Copied at once, because a later setenv may invalidate the pointer getenv returned.
        if (const char* value = std::getenv(name)) value_ = value;
    }
    ~SavedVariable() {
        // An unset variable differs from one set to an empty text, so it is removed again rather
        // than set.
        if (value_) {
            setenv(name_, value_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    SavedVariable(const SavedVariable&) = delete;
    SavedVariable& operator=(const SavedVariable&) = delete;

private:
    // The pointer is kept, not the text, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> value_;
};

TEST(DesktopNativeBridge, TheDefaultFoldersFollowTheDesktopsVariables) {
    const SavedVariable dataHome("XDG_DATA_HOME");
    const SavedVariable dataDirs("XDG_DATA_DIRS");
    setenv("XDG_DATA_HOME", "/home/p/data", 1);
    // The list holds an empty and a relative part between two absolute ones; both are skipped and
    // the order of the rest is kept.
    setenv("XDG_DATA_DIRS", "/opt/share::relative:/usr/share", 1);
    EXPECT_EQ(DesktopNativeBridge::DefaultApplicationFolders(),
              (std::vector<std::filesystem::path>{"/home/p/data/applications", "/opt/share/applications",
                                                  "/usr/share/applications"}));
    unsetenv("XDG_DATA_DIRS");
    EXPECT_EQ(DesktopNativeBridge::DefaultApplicationFolders().back(), std::filesystem::path("/usr/share/applications"));
}

TEST(DesktopNativeBridge, SharingNeedsAWindowsClipboard) {
    DesktopNativeBridge bridge({});
    EXPECT_FALSE(bridge.ShareText("hello"));
    EXPECT_FALSE(bridge.PlatformName().empty());
}

}  // namespace
