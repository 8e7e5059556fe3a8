// A running headless engine with a fresh in-memory preference store and fresh local SDKs that
// write their event log into a temporary folder, for the services' tests. Lines of the log are
// read back as JSON.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/host/headless_host.h"
#include "platform/net/http.h"
#include "platform/store/preferences.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/local_analytics_sdk.h"
#include "platform/sdk/local_attribution_sdk.h"
#include "platform/sdk/local_game_analytics_sdk.h"
#include "platform/sdk/local_messaging_sdk.h"
#include "platform/sdk/local_remote_config_sdk.h"
#include "platform/sdk/local_social_sdk.h"
#include "services/notifications/notifications.h"
#include "support/loopback_server.h"
#include "support/network_frames.h"
#include "support/temporary_folder.h"

namespace ServicesTests {

using Json = nlohmann::json;

// Every line of the event log, parsed; a line that does not parse fails the test.
inline std::vector<Json> ReadEventLog(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        Json parsed = Json::parse(line, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << line;
        lines.push_back(std::move(parsed));
    }
    return lines;
}

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() {
        Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory());
        Platform::Http::AttachToEngine(host.GetEngine());
        Platform::Sdk::EventLog::Install(std::make_unique<Platform::Sdk::EventLog>(folder / "events.jsonl"));
        InstallLocalSdks(RemoteConfigUrl());
    }

    // Push registration is process-wide: each test starts unregistered.
    ~ServicesTest() override {
        Ombrel::Quorvi::Features::Notifications::Shutdown();
        Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory());
    }

    // The document address of the local SDK installed by the fixture: the loopback server's.
    std::string RemoteConfigUrl() const { return server.Url("/static/remote-config.json"); }

    void InstallLocalSdks(const std::string& remoteConfigUrl) {
        using namespace Platform::Sdk;
        AnalyticsSdk::Install(std::make_unique<LocalAnalyticsSdk>());
        GameAnalyticsSdk::Install(std::make_unique<LocalGameAnalyticsSdk>());
        SocialSdk::Install(std::make_unique<LocalSocialSdk>());
        AttributionSdk::Install(std::make_unique<LocalAttributionSdk>());
        MessagingSdk::Install(std::make_unique<LocalMessagingSdk>(folder.Path()));
        RemoteConfigSdk::Install(std::make_unique<LocalRemoteConfigSdk>(remoteConfigUrl));
    }

    // Serves `document` as the remote configuration.
    void ServeRemoteConfig(std::string document, int status = 200) {
        TestSupport::ScriptedResponse response;
        response.status = status;
        response.body = std::move(document);
        response.contentType = "application/json";
        server.Respond("GET", "/static/remote-config.json", std::move(response));
    }

    // Waits for the network with the virtual clock standing, so cache ages are timed exactly.
    bool PumpUntil(const std::function<bool()>& done) {
        return TestSupport::StepFramesUntil(host, done, 400, TestSupport::VirtualTime::Stands);
    }

    // The event log's lines of one service (all of them for an empty name).
    std::vector<Json> Events(std::string_view service = {}) const {
        std::vector<Json> selected;
        for (Json& line : ReadEventLog(folder / "events.jsonl")) {
            if (service.empty() || line.value("service", "") == service) selected.push_back(std::move(line));
        }
        return selected;
    }

    // The names of one service's records of one type, in order.
    std::vector<std::string> Names(std::string_view service, std::string_view type = "event") const {
        std::vector<std::string> names;
        for (const Json& line : Events(service)) {
            if (line.value("type", "") == type) names.push_back(line.value("name", ""));
        }
        return names;
    }

    TestSupport::TemporaryFolder folder;
    TestSupport::LoopbackServer server;
    Platform::HeadlessHost host;
    Platform::Log::Capture log;
};

}  // namespace ServicesTests
