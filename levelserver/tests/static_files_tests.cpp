/*
 * Fetches files over HTTP from a server whose static root is a temporary tree, and checks status,
 * type and body. The tree also has a secret just outside the root and symbolic links leading out,
 * so the second test can try several routes to it. Ordinary fetches use the httplib client without
 * a token; the odd paths go through a raw socket so that they arrive as written. The last test
 * serves the bundled folder instead.
 */
#include "server_fixture.h"

#include "platform/base/files.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using LevelServerTests::RawRequestStatus;
using LevelServerTests::RunningServer;
using Platform::Files::WriteFileAtomically;

// A root with a few files, a secret beside it and links pointing in and out of it.
struct StaticTree {
    TestSupport::TemporaryFolder folder;
    // Built from folder, so it must stay declared after it.
    std::filesystem::path root = folder / "static";

    StaticTree() {
        std::filesystem::create_directories(root / "media" / "icons");
        WriteFileAtomically(root / "catalogue.json", R"({"apps":[]})");
        WriteFileAtomically(root / "media" / "icons" / "app.png", "PNG!");
        WriteFileAtomically(root / "media" / "promo.mp4", std::string(200 * 1024, 'v'));
        WriteFileAtomically(root / "media" / "logo.SVG", "<svg/>");
        WriteFileAtomically(root / "notes.bin", "raw");
        WriteFileAtomically(folder / "secret.txt", "do not serve");
        std::filesystem::create_symlink(folder / "secret.txt", root / "link-out.txt");
        // Leads to the folder above the root, so dir-out/secret.txt names the secret without any
        // dot segments.
        std::filesystem::create_directory_symlink(folder.Path(), root / "dir-out");
        std::filesystem::create_symlink(root / "catalogue.json", root / "link-in.json");
    }
};

TEST(StaticFiles, AreServedWithoutATokenAndWithTheirContentType) {
    StaticTree tree;
    RunningServer server(tree.root);
    const auto client = server.Client("");
    struct Case {
        std::string path;
        std::string type;
        std::size_t size;
    };
    // The sizes are the byte counts StaticTree wrote: {"apps":[]} is 11 bytes. An upper-case
    // extension still finds its type, an unknown one falls back to application/octet-stream, a
    // link that stays inside the root is followed, and an encoded slash works as a separator.
    const std::vector<Case> cases = {
        {"/static/catalogue.json", "application/json", 11},
        {"/static/media/icons/app.png", "image/png", 4},
        {"/static/media/promo.mp4", "video/mp4", 200 * 1024},
        {"/static/media/logo.SVG", "image/svg+xml", 6},
        {"/static/notes.bin", "application/octet-stream", 3},
        {"/static/link-in.json", "application/json", 11},
        {"/static/media%2Fpromo.mp4", "video/mp4", 200 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto result = client->Get(c.path);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(result->get_header_value("Content-Type"), c.type);
        EXPECT_EQ(result->body.size(), c.size);
    }
    EXPECT_EQ(client->Get("/static/media/promo.mp4")->body, std::string(200 * 1024, 'v'));
}

TEST(StaticFiles, NothingOutsideTheRootCanBeReached) {
    StaticTree tree;
    RunningServer server(tree.root);
    struct Case {
        std::string path;
        int status;
    };
    // An absolute path, so appending it to /static/ leaves a second slash; the encoded case drops
    // the first character because %2F takes its place.
    const std::string secret = (tree.folder / "secret.txt").string();
    // Paths refused for their form get 400: those with dot-dot segments and those whose remainder
    // is absolute or empty. Well-formed ones that lead to no servable file get 404, so a directory
    // or a link leading outside looks the same as a missing file.
    const std::vector<Case> cases = {
        {"/static/../secret.txt", 400},
        {"/static/%2e%2e/secret.txt", 400},
        {"/static/%2E%2E%2Fsecret.txt", 400},
        {"/static/media/../../secret.txt", 400},
        {"/static/" + secret, 400},
        {"/static/%2F" + secret.substr(1), 400},
        {"/static/..", 400},
        {"/static/media/..%00/x", 400},
        // Decoded once, %252e%252e is the name "%2e%2e", which does not exist.
        {"/static/%252e%252e/secret.txt", 404},
        {"/static/link-out.txt", 404},
        {"/static/dir-out/secret.txt", 404},
        {"/static/media", 404},
        {"/static/", 400},
        {"/static/missing.json", 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(RawRequestStatus(server.Port(), "GET " + c.path + " HTTP/1.1\r\nHost: x\r\n\r\n"), c.status);
    }
}

TEST(StaticFiles, WithoutAFolderNoneAreServed) {
    // The static root stays unset here, and the path answers 404 even though no token was sent.
    RunningServer server;
    EXPECT_EQ(server.Client("")->Get("/static/remote-config.json")->status, 404);
}

// Every key with the game's default, except cross-promotion: switched on, so that local play
// shows it.
TEST(StaticFiles, TheBundledRemoteConfigurationHoldsEveryKeyWithCrossPromotionOn) {
    RunningServer server(std::filesystem::path(LEVELSERVER_STATIC_DIR));
    const auto result = server.Client("")->Get("/static/remote-config.json");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200);
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
    const nlohmann::json expected = {
        {"letter_joker_price", 15},
        {"daily_reward", 10},
        {"valid_answer_reward", 10},
        {"free_coins_video_reward", 15},
        {"games_between_interstitials", 2},
        {"ratings_first_display", 8},
        {"ratings_loop_display", 20},
        {"first_interstitial_level", 3},
        {"cheat_interstitial_activate", true},
        {"agressive_interstitial_mode", false},
        {"agressive_interstitial_time_threshold", 30},
        {"percent_rating_level", 0.1},
        {"reviews_googleplay_native_mode", true},
        {"crosspromo_enable", true},
        {"legal_privacy_policy_url", "https://vantle.example/privacy"},
    };
    // Compares whole objects, so a missing, extra or changed key fails, while key order in the
    // file does not matter.
    EXPECT_EQ(nlohmann::json::parse(result->body), expected);
}

}  // namespace
