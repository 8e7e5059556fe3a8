/*
 * Writes desktop entry files into temporary folders and checks how apps are detected, launched and
 * refused through them. Detection goes through the installed NativeBridge: AppDetection asks it
 * which entries declare the shared action and whether a single id has an entry. The launch tests
 * build their own bridge and call it directly, and the Exec tests need neither files nor a bridge.
 * Entries must be on disk before the call that is meant to see them.
 */
#include "crosspromo/detection/app_detection.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/desktop_entry.h"
#include "platform/sdk/desktop_native_bridge.h"
#include "support/temporary_folder.h"

namespace {

using Platform::Sdk::DesktopNativeBridge;
using Tandrel::Crosspromo::CrosspromoApp;
using Tandrel::Crosspromo::Internal::Detection::AppDetection;

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read at once. An entry of the same name is overwritten.
void WriteEntry(const std::filesystem::path& folder, const std::string& identifier, const std::string& content) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (identifier + ".desktop")) << content;
}

std::shared_ptr<CrosspromoApp> App(const std::string& bundle) {
    auto app = std::make_shared<CrosspromoApp>();
    app->BundleId = bundle;
    return app;
}

class AppDetectionTest : public ::testing::Test {
protected:
    // The entries cover the ways an action can be declared. Tilewise has spaces around the equals
    // sign, names the action second and ends without a semicolon, and still counts. Nearly has a
    // longer action name, so the match must be on the whole name; grouped has the key outside the
    // [Desktop Entry] group, so it must not count.
    AppDetectionTest() {
        WriteEntry(user, "com.vantle.lexiq", "[Desktop Entry]\nExec=lexiq\nX-Crosspromo-Actions=games.ombrel.CROSSPROMO;\n");
        WriteEntry(system, "com.vantle.numbrix", "[Desktop Entry]\nExec=numbrix\n");
        WriteEntry(system, "com.vantle.tilewise",
                   "[Desktop Entry]\nExec=tilewise\nX-Crosspromo-Actions = other.ACTION;games.ombrel.CROSSPROMO\n");
        // The user's hidden copy masks the system's entry that answers the action.
        WriteEntry(user, "com.vantle.removed", "[Desktop Entry]\nHidden=true\n");
        WriteEntry(system, "com.vantle.removed", "[Desktop Entry]\nExec=r\nX-Crosspromo-Actions=games.ombrel.CROSSPROMO;\n");
        WriteEntry(system, "com.vantle.nearly", "[Desktop Entry]\nExec=n\nX-Crosspromo-Actions=games.ombrel.CROSSPROMO.X;\n");
        WriteEntry(system, "com.vantle.grouped", "[Desktop Action x]\nX-Crosspromo-Actions=games.ombrel.CROSSPROMO;\n");
        // The order of the folders matters: the user's comes first, so its hidden
        // "com.vantle.removed" hides the system entry of the same name.
        Platform::Sdk::NativeBridge::Install(std::make_unique<DesktopNativeBridge>(std::vector{user, system}));
    }
    // Runs before the members are destroyed, so the bridge is gone before its folders are.
    ~AppDetectionTest() override { Platform::Sdk::NativeBridge::Install(nullptr); }

    // Must stay declared before the two paths, whose initialisers use it.
    TestSupport::TemporaryFolder root;
    std::filesystem::path user = root / "user";
    std::filesystem::path system = root / "system";
    AppDetection detection;
};

// The list holds only apps that declare the action, so numbrix is absent from it. AreAppsInstalled
// finds numbrix all the same, by its own entry.
TEST_F(AppDetectionTest, AppsAreFoundByTheSharedActionOrByTheirOwnEntry) {
    detection.RefreshList();
    EXPECT_EQ(detection.InstalledApps(), (std::vector<std::string>{"com.vantle.lexiq", "com.vantle.tilewise"}));

    std::vector<std::shared_ptr<CrosspromoApp>> apps;
    const std::vector<std::pair<std::string, bool>> cases = {
        {"com.vantle.lexiq", true},    {"com.vantle.tilewise", true},  {"com.vantle.numbrix", true},
        {"com.vantle.removed", false}, {"com.vantle.missing", false},  {"com.vantle.grouped", false},
        {"../system/com.vantle.numbrix", false},
    };
    for (const auto& [bundle, installed] : cases) {
        apps.push_back(App(bundle));
        // Starts from the opposite of the expected value, so an app that the call leaves untouched
        // fails, whether it should end as true or as false.
        apps.back()->Installed = !installed;
    }
    // The last id contains a path. Joined to the user folder it would reach numbrix's real entry,
    // yet it must count as not installed.
    detection.AreAppsInstalled(apps);
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(apps[i]->Installed, cases[i].second) << cases[i].first;
}

// The first call looks before the entry exists, so a kept result would make the second one fail.
// Passing true has to read the folders again.
TEST_F(AppDetectionTest, ARefreshSeesAnAppInstalledAMomentAgo) {
    const auto fresh = App("com.vantle.fresh");
    EXPECT_FALSE(detection.IsAppInstalled(*fresh, true));
    WriteEntry(user, "com.vantle.fresh", "[Desktop Entry]\nExec=fresh\nX-Crosspromo-Actions=games.ombrel.CROSSPROMO;\n");
    EXPECT_TRUE(detection.IsAppInstalled(*fresh, true));
    EXPECT_NE(std::find(detection.InstalledApps().begin(), detection.InstalledApps().end(), "com.vantle.fresh"),
              detection.InstalledApps().end());
}

// The line is split into arguments without a shell, so a semicolon, && or $(echo) stays plain
// text. Field codes such as %U vanish without leaving an empty argument, while a quoted empty
// string does leave one. A doubled percent sign becomes a single one: 100%% gives 100%.
TEST(DesktopEntryExec, ArgumentsWithoutAShell) {
    struct Case {
        std::string exec;
        std::vector<std::string> arguments;
    };
    const std::vector<Case> cases = {
        {"lexiq", {"lexiq"}},
        {"/opt/lexiq/bin/lexiq --start %U", {"/opt/lexiq/bin/lexiq", "--start"}},
        {"lexiq %f %F %u %i %c %k", {"lexiq"}},
        {"\"/opt/my games/lexiq\" \"a \\\"quoted\\\" word\"", {"/opt/my games/lexiq", "a \"quoted\" word"}},
        {"lexiq 100%%", {"lexiq", "100%"}},
        {"lexiq ; rm -rf ~ && $(echo) `x` |", {"lexiq", ";", "rm", "-rf", "~", "&&", "$(echo)", "`x`", "|"}},
        {"  lexiq   --a  ", {"lexiq", "--a"}},
        {"lexiq \"\"", {"lexiq", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Platform::Sdk::ExecArguments(c.exec), c.arguments) << c.exec;

    // Refused are lines that leave no program, as "%U" does once its code is dropped, an open
    // quote, a backslash with nothing after it, and a percent sign that is alone or followed by an
    // unknown letter.
    const std::vector<std::string> refused = {"", "   ", "%U", "lexiq \"open", "lexiq \"a\\", "lexiq %", "lexiq %z"};
    for (const std::string& exec : refused) {
        EXPECT_THROW(Platform::Sdk::ExecArguments(exec), Platform::Sdk::DesktopEntryError) << exec;
    }
}

TEST(DesktopLaunch, AnAppStartsFromItsEntryAndFailuresSayWhy) {
    TestSupport::TemporaryFolder root;
    const std::filesystem::path apps = root / "applications";
    // The space in the name is deliberate: the quoted path must reach the program as one argument,
    // or this file is never created.
    const std::filesystem::path marker = root / "launched marker";
    WriteEntry(apps, "com.vantle.touch", "[Desktop Entry]\nExec=touch \"" + marker.string() + "\" %U\n");
    WriteEntry(apps, "com.vantle.noexec", "[Desktop Entry]\nName=No program\n");
    WriteEntry(apps, "com.vantle.badquote", "[Desktop Entry]\nExec=touch \"open\n");
    WriteEntry(apps, "com.vantle.noprogram", "[Desktop Entry]\nExec=no-such-program-of-vantle --x\n");
    DesktopNativeBridge bridge({apps});

    // No value means the app was started; otherwise the returned text says why it was not.
    EXPECT_EQ(bridge.LaunchApp("com.vantle.touch"), std::nullopt);
    // The program runs detached; give it a moment of real time to create its file.
    for (int i = 0; i < 500 && !std::filesystem::exists(marker); ++i) usleep(10000);
    EXPECT_TRUE(std::filesystem::exists(marker));

    const std::vector<std::pair<std::string, std::string>> failures = {
        {"com.vantle.missing", "no application entry for com.vantle.missing"},
        {"../applications/com.vantle.touch", "no application entry for ../applications/com.vantle.touch"},
        {"com.vantle.noexec", "the application entry of com.vantle.noexec has no Exec line"},
        {"com.vantle.badquote", "the application entry of com.vantle.badquote cannot be started: the Exec line has an "
                                "unterminated quote"},
        {"com.vantle.noprogram", "cannot find the program no-such-program-of-vantle"},
    };
    // The messages separate the stages of a launch: finding the entry, reading its Exec line,
    // splitting that line and finding the program. The last one must be reported by the call
    // itself, although a started program runs detached.
    for (const auto& [identifier, message] : failures) EXPECT_EQ(bridge.LaunchApp(identifier), message) << identifier;
}

TEST(DesktopLaunch, OnlyWebPagesAreOpened) {
    DesktopNativeBridge bridge({});
    for (const std::string url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "http://", "https://a b",
                                  "https://a\nb", "ftp://host/x", "lexiq://open", ""}) {
        EXPECT_FALSE(bridge.OpenURL(url)) << url;
    }
}

}  // namespace
