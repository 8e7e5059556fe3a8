/*
 * Tests the native service facades on a platform that offers almost none of them. A fake bridge
 * supplies the platform name, one installed app and a share target, and the facades turn whatever
 * is unavailable into a neutral return value plus a "not supported" message naming the call. The
 * tests compare the captured messages as a whole list, so an extra, missing or reordered message
 * fails. InstallBridge has to run first in tests that expect the TestOS name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/native_bridge.h"
#include "services/native/cloud_kv_storage.h"
#include "services/native/dialogs.h"
#include "services/native/in_app_store.h"
#include "services/native/native_utilities.h"
#include "services/native/replay_manager.h"
#include "services/native/wrapper.h"
#include "services/services_fixture.h"

namespace {

using namespace Korvane::NativeServices;
using Platform::Log::Level;

// A platform named "TestOS" with one installed app, recording what it is asked to share.
class RecordingBridge final : public Platform::Sdk::NativeBridge {
public:
    explicit RecordingBridge(bool canShare) : canShare_(canShare) {}
    std::string PlatformName() const override { return "TestOS"; }
    bool HasInstalledApp(std::string_view appIdentifier) const override { return appIdentifier == "com.vantle.other"; }
    // Records the text before answering, so even a refused share leaves an entry. The result tells
    // Dialogs::Share whether to report the call as unsupported.
    bool ShareText(std::string_view text) override {
        shared.emplace_back(text);
        return canShare_;
    }

    std::vector<std::string> shared;

private:
    bool canShare_;
};

class NativeServicesTest : public ServicesTests::ServicesTest {
protected:
    // The reference is taken before the pointer is moved, since the bridge object itself stays
    // where it is. It is usable only while this bridge remains installed. The log is cleared last,
    // so messages from the set-up do not appear in a test's expected list.
    RecordingBridge& InstallBridge(bool canShare = true) {
        auto bridge = std::make_unique<RecordingBridge>(canShare);
        RecordingBridge& installed = *bridge;
        Platform::Sdk::NativeBridge::Install(std::move(bridge));
        log.Clear();
        return installed;
    }
    // The installed bridge is process-wide, so it is removed here to keep TestOS out of later
    // tests.
    ~NativeServicesTest() override { Platform::Sdk::NativeBridge::Install(nullptr); }

    // Keeps only the texts, so these comparisons say nothing about the log level.
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& entry : log.Entries()) messages.push_back(entry.message);
        return messages;
    }
};

TEST_F(NativeServicesTest, TheCloudStoreIsNotSupportedAndAnswersNothing) {
    InstallBridge();
    CloudKVStorage::Startup();
    EXPECT_FALSE(CloudKVStorage::GetBool("best"));
    EXPECT_EQ(CloudKVStorage::GetInteger("best"), 0);
    EXPECT_EQ(CloudKVStorage::GetFloat("best"), 0.0F);
    EXPECT_FALSE(CloudKVStorage::GetString("name").has_value());
    // The value comes first and the key second; the expected message confirms it by naming "name"
    // as the key.
    CloudKVStorage::SetString("Ada", "name");
    CloudKVStorage::Reset();
    // Eight messages from seven calls: Startup alone accounts for the first two, as it registers
    // callbacks and then synchronizes.
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "[Korvane][CKV] TestOS not supported: RegisterUpdateCallbacks",
                              "[Korvane][CKV] TestOS not supported: Synchronize",
                              "[Korvane][CKV] TestOS not supported: GetBool for key: best",
                              "[Korvane][CKV] TestOS not supported: GetInteger for key: best",
                              "[Korvane][CKV] TestOS not supported: GetFloat for key: best",
                              "[Korvane][CKV] TestOS not supported: GetString for key: name",
                              "[Korvane][CKV] TestOS not supported: SetString for key: name",
                              "[Korvane][CKV] TestOS not supported: Reset",
                          }));
    // Checked after the list because this call logs a message of its own.
    EXPECT_FALSE(CloudKVStorage::Synchronize());
}

TEST_F(NativeServicesTest, StorePagesAreNotSupportedButInstalledAppsAreFoundSilently) {
    InstallBridge();
    InAppStore::DisplayProductPageWithinApp("id42");
    EXPECT_FALSE(InAppStore::DisplayProductPageOutsideApp("id42"));
    InAppStore::RequestReview("id42", "Title", "Message", "Cancel", "Review");
    EXPECT_FALSE(InAppStore::DisplayProductReviewPage("id42"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "[Korvane][IAS] TestOS not supported: DisplayProductPageWithinApp for productID: id42",
                              "[Korvane][IAS] TestOS not supported: DisplayProductPageOutsideApp for productID: id42",
                              "[Korvane][IAS] TestOS not supported: RequestReview for productID: id42",
                              "[Korvane][IAS] TestOS not supported: DisplayProductReviewPage for productID: id42",
                          }));
    log.Clear();
    // This query is answered by the bridge, so even a negative answer is a real result and must
    // not be logged as unsupported.
    EXPECT_TRUE(InAppStore::HasInstalledApp("com.vantle.other"));
    EXPECT_FALSE(InAppStore::HasInstalledApp("com.vantle.missing"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(NativeServicesTest, ShareSendsTheMessageAsTextAndAnExistingImageByItsAddress) {
    RecordingBridge& bridge = InstallBridge();
    // The image does not exist, so the message is sent alone and no error is logged.
    Dialogs::Share("Try this game", (folder / "missing.png").string());
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // Share looks for it. The content is no real image; existing is enough.
    std::ofstream(folder / "shot.png") << "png";
    Dialogs::Share("Look", (folder / "shot.png").string());
    // Empty input is still passed to the bridge, as an empty text, rather than dropped.
    Dialogs::Share("", "");
    EXPECT_EQ(bridge.shared, (std::vector<std::string>{"Try this game", "Look\nfile://" + (folder / "shot.png").string(), ""}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(NativeServicesTest, ShareWithoutAClipboardIsNotSupported) {
    // The bridge now refuses to share, and that refusal alone turns the same call into an
    // unsupported one.
    InstallBridge(false);
    Dialogs::Share("Try this game", "");
    EXPECT_EQ(Messages(), std::vector<std::string>{"[Korvane][DLG] TestOS not supported: Share"});
    log.Clear();
    // Called on the wrapper directly; its message carries the file path, unlike the one for Share.
    EXPECT_FALSE(Wrappers::Wrapper::kor_dlg_SaveFileToGallery("/tmp/a.png"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"[Korvane][DLG] TestOS not supported: SaveFileToGallery with filepath: /tmp/a.png"});
}

TEST_F(NativeServicesTest, ReplaysAndTheSettingsPageAreAbsent) {
    // No bridge is installed here: these answers must hold without one.
    ReplayManager& replays = *ReplayManager::Instance();
    EXPECT_FALSE(replays.IsAvailable());
    EXPECT_FALSE(replays.HasReadyPreview());
    EXPECT_FALSE(replays.StartRecording());
    EXPECT_FALSE(replays.StopRecording());
    EXPECT_FALSE(replays.ShowPreview());
    EXPECT_FALSE(replays.DiscardPreview());
    EXPECT_FALSE(NativeUtilities::GetAppSettingsURLString().has_value());
}

}  // namespace
