// What the cross-promotion tests share: a headless engine with a fresh in-memory preference
// store, a loopback server standing for the static file host, a platform bridge that tests tell
// which apps are installed and that records launches and opened pages, and the engine's data
// folder moved into a temporary folder (the media cache lies there).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/host/headless_host.h"
#include "platform/net/http.h"
#include "platform/store/preferences.h"
#include "platform/sdk/native_bridge.h"
#include "support/loopback_server.h"
#include "support/network_frames.h"
#include "support/temporary_folder.h"

namespace CrosspromoTests {

// A platform whose installed apps the test sets: `answering` declare the shared action,
// `installed` are found only by asking for them.
class ScriptedBridge final : public Platform::Sdk::NativeBridge {
public:
    std::string PlatformName() const override { return "Linux"; }
    bool HasInstalledApp(std::string_view id) const override {
        return installed.contains(std::string(id)) || answering.contains(std::string(id));
    }
    bool ShareText(std::string_view) override { return false; }
    std::vector<std::string> AppsAnsweringAction(std::string_view action) const override {
        actionsAsked.emplace_back(action);
        return {answering.begin(), answering.end()};
    }
    std::optional<std::string> LaunchApp(std::string_view id) override {
        launched.emplace_back(id);
        return launchFailure;
    }
    bool OpenURL(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }

    std::set<std::string> answering;
    std::set<std::string> installed;
    std::optional<std::string> launchFailure;
    mutable std::vector<std::string> actionsAsked;
    std::vector<std::string> launched;
    std::vector<std::string> opened;
};

// Sets an environment variable for the test's duration.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class CrosspromoTest : public ::testing::Test {
protected:
    CrosspromoTest() {
        Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory());
        Platform::Http::AttachToEngine(host.GetEngine());
        auto installed = std::make_unique<ScriptedBridge>();
        bridge = installed.get();
        Platform::Sdk::NativeBridge::Install(std::move(installed));
    }
    ~CrosspromoTest() override {
        Platform::Sdk::NativeBridge::Install(nullptr);
        Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory());
    }

    // Serves a file with a 200 answer.
    void Serve(std::string_view path, std::string body, std::string contentType = "application/octet-stream") {
        TestSupport::ScriptedResponse response;
        response.body = std::move(body);
        response.contentType = std::move(contentType);
        server.Respond("GET", path, std::move(response));
    }

    // Steps frames while the loopback server answers; false when `done` never held.
    bool PumpUntil(const std::function<bool()>& done) { return TestSupport::StepFramesUntil(host, done); }
    // A few frames for requests that are expected to change nothing.
    void PumpFrames(int frames = 20) {
        for (int i = 0; i < frames; ++i) {
            Platform::Http::Transport::Shared().WaitAndPoll(0.005);
            host.StepFrame();
        }
    }

    TestSupport::TemporaryFolder folder;
    ScopedVariable dataHome{"XDG_DATA_HOME", folder.Path().string()};
    TestSupport::LoopbackServer server;
    Platform::HeadlessHost host;
    Platform::Log::Capture log;
    ScriptedBridge* bridge = nullptr;
};

}  // namespace CrosspromoTests
