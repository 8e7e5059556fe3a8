// The service over a catalogue the test writes: apps "a", "b", "c"... with bundles
// "com.vantle.<id>", icons (and videos when asked) on the loopback server, and the placements
// given as JSON. Icons can be put in the cache beforehand, so that a request is served at once.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "crosspromo/crosspromo.h"
#include "crosspromo/crosspromo_fixture.h"
#include "platform/base/files.h"

namespace CrosspromoTests {

using Tandrel::Crosspromo::Crosspromo;
using Tandrel::Crosspromo::CrosspromoApp;
using Tandrel::Crosspromo::CrosspromoAppStatus;
using Tandrel::Crosspromo::CrosspromoReward;

struct AppSpec {
    std::string id;
    float ecpm = 0.0f;
    bool icon = true;
    bool video = false;
};

class ServiceTest : public CrosspromoTest {
protected:
    static constexpr const char* CatalogueFile = "/crosspromo/com.vantle.wordsurvey-en-US-linux.json";

    std::string AppJson(const AppSpec& app) const {
        const std::string icon = app.icon ? "\"" + server.Url("/media/icon_" + app.id + ".png") + "\"" : "null";
        const std::string video = app.video ? "\"" + server.Url("/media/video_" + app.id + ".mp4") + "\"" : "null";
        return fmt::format(R"({{"id": "{0}", "bundle": "com.vantle.{0}", "click_tracker": "https://store.example/{0}",
            "impression_tracker": "{1}", "name": "App {0}", "icon": {2}, "video": {3}, "ecpm": {4}}})",
                           app.id, server.Url("/impression/" + app.id), icon, video, app.ecpm);
    }

    std::string Catalogue(const std::string& placements, const std::vector<AppSpec>& apps) const {
        std::string list;
        for (const AppSpec& app : apps) list += (list.empty() ? "" : ", ") + AppJson(app);
        return "{\"placements\": [" + placements + "], \"promos\": [" + list + "]}";
    }

    // A placement listing the apps in order, each with the same display limit and reward.
    static std::string Placement(const std::string& id, const std::string& type, bool rewarded,
                                 const std::vector<std::string>& apps, int maxImpressions = 0, int reward = 0) {
        std::string details;
        for (const std::string& app : apps) {
            details += fmt::format(R"({0}{{"id": "{1}", "max_impressions": {2}, "reward_currency": "coins", "reward_value": {3}}})",
                                   details.empty() ? "" : ", ", app, maxImpressions, reward);
        }
        return fmt::format(R"({{"id": "{0}", "type": "{1}", "rewarded": {2}, "promos": [{3}]}})", id, type,
                           rewarded ? "true" : "false", details);
    }

    std::filesystem::path Cache() const { return folder / "com.vantle.wordsurvey" / "CrosspromoCache"; }

    void PutInCache(const std::string& name) {
        std::filesystem::create_directories(Cache());
        std::ofstream(Cache() / name) << "cached";
    }

    // Serves the catalogue and starts a service over it; true once it is initialised.
    bool Start(const std::string& catalogue) {
        Serve(CatalogueFile, catalogue, "application/json");
        return StartService();
    }

    // The static file host answers the catalogue with a server error from now on.
    void FailCatalogue() {
        TestSupport::ScriptedResponse failure;
        failure.status = 500;
        server.Respond("GET", CatalogueFile, std::move(failure));
    }

    bool StartService() {
        service = &Crosspromo::Instance();
        readyCount = 0;
        service->OnCrosspromoReady.Subscribe([this] { ++readyCount; });
        service->API().EndpointURL = server.Url("/crosspromo");
        service->Setup("en", "US");
        return PumpUntil([this] { return service->Initialized(); });
    }

    // The game restarted: a new service object over the same preference store and cache.
    bool Restart() {
        Platform::Destroy(&service->GetGameObject());
        host.StepFrame();
        return StartService();
    }

    static std::vector<std::string> Ids(const Crosspromo::Apps& apps) {
        std::vector<std::string> ids;
        for (const auto& app : apps) ids.push_back(app->Id);
        return ids;
    }

    std::shared_ptr<CrosspromoApp> AppOf(const std::string& id) const {
        for (const auto& app : service->AvailableCrosspromotions()) {
            if (app->Id == id) return app;
        }
        return nullptr;
    }

    Crosspromo* service = nullptr;
    int readyCount = 0;
};

}  // namespace CrosspromoTests
