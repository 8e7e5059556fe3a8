// The game engine's world for tests: the analytics suite up as at start-up (local SDKs writing
// their event log), a loopback level server that serves scripted level records, the level server
// client pointed at it, and a journal that records, in order, the stored counters the game
// writes, the analytics events and attribution tokens as they are sent (with the HTTP requests
// then in flight) and whatever a test adds to it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/engine/game_engine.h"
#include "rules/models/encrypted_content.h"
#include "rules/models/level_response.h"
#include "platform/net/http.h"
#include "platform/store/preferences.h"
#include "platform/core/random.h"
#include "platform/sdk/local_analytics_sdk.h"
#include "platform/sdk/local_attribution_sdk.h"
#include "server/backend_api.h"
#include "services/analytics/analytics_fixture.h"

namespace GameTests {

using Journal = std::vector<std::string>;

// The leading space separates the count from the entry it is appended to; tests that don't care
// about the count cut the text at " inflight=".
inline std::string InFlight() { return " inflight=" + std::to_string(Platform::Http::Transport::Shared().InFlight()); }

// Journals the writes of the game's counters, then stores them.
class JournalingStore final : public Platform::PreferenceStore {
public:
    // The wrapped store is owned, but the journal is only borrowed and must outlive this object.
    JournalingStore(std::unique_ptr<Platform::PreferenceStore> inner, Journal& journal)
        : inner_(std::move(inner)), journal_(journal) {}

    bool Has(std::string_view key) const override { return inner_->Has(key); }
    std::int32_t GetInt(std::string_view key, std::int32_t value) const override { return inner_->GetInt(key, value); }
    float GetFloat(std::string_view key, float value) const override { return inner_->GetFloat(key, value); }
    std::string GetString(std::string_view key, std::string_view value) const override {
        return inner_->GetString(key, value);
    }
    void SetInt(std::string_view key, std::int32_t value) override {
        // Only these three counters are journaled. Balances are integers too, but they stay out,
        // so an expected journal doesn't list a wallet write beside each earning event. The entry
        // is added even when the value doesn't change.
        if (key == "data.progression.level" || key == "statistic.count_games" || key == "data.progression.points") {
            journal_.push_back("store " + std::string(key) + "=" + std::to_string(value));
        }
        inner_->SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override { inner_->SetFloat(key, value); }
    // Strings pass unjournaled, so saving the state of a level during play leaves no entry.
    void SetString(std::string_view key, std::string_view value) override { inner_->SetString(key, value); }
    void Delete(std::string_view key) override { inner_->Delete(key); }
    void DeleteAll() override { inner_->DeleteAll(); }
    void Save() override { inner_->Save(); }

private:
    std::unique_ptr<Platform::PreferenceStore> inner_;
    Journal& journal_;
};

// Adds a journal entry and then hands the event to a local SDK, so the journal shows the order
// across stores, events and tokens while the SDK's own log keeps the parameters.
class JournalingAnalytics final : public Platform::Sdk::AnalyticsSdk {
public:
    explicit JournalingAnalytics(Journal& journal) : journal_(journal) {}
    void CheckAndFixDependenciesAsync(std::function<void(Platform::Sdk::DependencyStatus)> onChecked) override {
        local_.CheckAndFixDependenciesAsync(std::move(onChecked));
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { local_.SetAnalyticsCollectionEnabled(enabled); }
    void LogEvent(std::string_view name, const Platform::Sdk::Parameters& parameters) override {
        // The count is taken at the moment of the call, which tells whether an event was sent
        // before or after a request began: "inflight=0" before the guesses are posted,
        // "inflight=1" after.
        journal_.push_back("analytics " + std::string(name) + InFlight());
        local_.LogEvent(name, parameters);
    }
    void SetUserProperty(std::string_view name, std::string_view value) override { local_.SetUserProperty(name, value); }

private:
    Platform::Sdk::LocalAnalyticsSdk local_;
    Journal& journal_;
};

// Journals just the token of an event, without a count of requests, and passes everything on to
// the local SDK.
class JournalingAttribution final : public Platform::Sdk::AttributionSdk {
public:
    explicit JournalingAttribution(Journal& journal) : journal_(journal) {}
    void Start(const Platform::Sdk::AttributionConfig& config) override { local_.Start(config); }
    bool IsStarted() const override { return local_.IsStarted(); }
    void TrackMeasurementConsent(bool granted) override { local_.TrackMeasurementConsent(granted); }
    void TrackThirdPartySharing(bool enabled) override { local_.TrackThirdPartySharing(enabled); }
    void TrackEvent(const Platform::Sdk::AttributionEvent& event) override {
        journal_.push_back("attribution " + event.token);
        local_.TrackEvent(event);
    }
    void TrackAdRevenue(const Platform::Sdk::AttributionAdRevenue& revenue) override { local_.TrackAdRevenue(revenue); }
    void SetPushToken(std::string_view token) override { local_.SetPushToken(token); }

private:
    Platform::Sdk::LocalAttributionSdk local_;
    Journal& journal_;
};

// A level record as the level server would send it; the content is encrypted on the way.
struct LevelSpec {
    // The defaults make a complete, playable level, so a test sets only the fields it is about.
    std::string id = "lvl-1";
    std::string lang = "fr";
    std::string mode = "normal";
    // Answers separated by commas, in rank order. Indices count from 0 and the ranks in events
    // from 1, so POMME is index 0 and rank 1. In learning mode this text holds a script of slot
    // numbers instead.
    std::string content = "POMME,POIRE,BANANE,CERISE,FRAISE,ABRICOT,MANGUE";
    std::string alternatives;  // their plaintext (seven JSON lists); none when empty
    // How many letters are revealed when the level starts.
    std::int32_t prejoker = 0;
    // Indices, from 0, of the answers shown from the start. Such an answer earns no coins, and
    // guessing it counts as a duplicate.
    std::optional<std::vector<std::int32_t>> preanswer;
    // When set, the player's guesses are posted to the server once the level is finished.
    bool stats = false;

    // Goes through the game's own LevelResponse and its JSON, so the served text has the form the
    // client parses.
    std::string Record() const {
        Vantle::Models::LevelResponse record;
        record.id = id;
        record.lang = lang;
        record.media = "Un fruit";
        record.mode = mode;
        record.answers = Vantle::Testing::EncryptContent(content);
        // Left unset when empty, so the record has no alternatives rather than an encrypted empty
        // text.
        if (!alternatives.empty()) record.alternatives = Vantle::Testing::EncryptContent(alternatives);
        record.prejoker = prejoker;
        record.preanswer = preanswer;
        record.stats = stats;
        return record.ToJson();
    }
};

// The constructor installs the journaling store and SDKs, then SetUp starts analytics through them
// and creates the engine. Further engines made by a test share the same journal, store and server,
// which is how a restart is played.
class EngineTest : public ServicesTests::AnalyticsTest {
protected:
    using GameEngine = Vantle::Controllers::GameEngine;
    using Locale = Vantle::Models::Locale;

    EngineTest() {
        // The base class is already constructed here, so these replace whatever it installed, and
        // they are in place before SetUp starts analytics.
        Platform::PreferenceStore::Install(
            std::make_unique<JournalingStore>(Platform::PreferenceStore::InMemory(), journal));
        Platform::Sdk::AnalyticsSdk::Install(std::make_unique<JournalingAnalytics>(journal));
        Platform::Sdk::AttributionSdk::Install(std::make_unique<JournalingAttribution>(journal));
        // A fixed seed makes random draws the same on each run.
        Platform::Random::InitState(7);
    }

    void SetUp() override {
        StartAnalytics(Privacy::Consent::Agree);
        // The client is pointed at the local server before an engine exists that could send a
        // request.
        Vantle::Data::BackendAPI::Instance()->SetEndpointURL(server.Url("/v8"));
        // A default reply for posted guesses, so tests that finish a level with stats need not
        // script one.
        server.Respond("POST", "/v8/answers", Reply(200));
        engine = NewEngine();
        // Drops what start-up journaled, so a test's first entries are its own.
        journal.clear();
    }

    static TestSupport::ScriptedResponse Reply(int status, std::string body = {}) {
        TestSupport::ScriptedResponse response;
        response.status = status;
        response.body = std::move(body);
        response.contentType = "application/json";
        return response;
    }

    // An engine on an object of its own, as the game screen has one; a second one stands for
    // the game after a restart (same preference store, fresh memory).
    GameEngine* NewEngine() {
        GameEngine* made = Platform::GameObject::Create("game_engine")->AddComponent<GameEngine>();
        // The handlers are attached before any level is loaded, so no event is missed. They don't
        // say which engine raised an event; a test with several engines has to separate them by
        // calling Take() in between.
        made->OnLevelStarted.Subscribe([this](const auto& level, const auto&) { journal.push_back("started " + level.Id()); });
        made->OnLevelAborted.Subscribe([this](const std::string& error) { journal.push_back("aborted " + error); });
        made->OnGameOver.Subscribe([this] { journal.push_back("game over"); });
        // The rank is -1 when the guess matches no answer.
        made->OnWrongAnswer.Subscribe([this](std::int32_t rank, const std::u16string& answer) {
            journal.push_back("wrong " + std::to_string(rank) + " " + Platform::Text::ToUtf8(answer));
        });
        // The count of requests tells whether the guesses were already being posted when the event
        // was raised.
        made->OnGoodAnswer.Subscribe([this](std::int32_t rank, const std::u16string& answer, std::int32_t reward) {
            journal.push_back("good " + std::to_string(rank) + " " + Platform::Text::ToUtf8(answer) + " +" +
                              std::to_string(reward) + InFlight());
        });
        made->OnAnswerDuplicated.Subscribe([this](std::int32_t rank, const std::u16string& answer) {
            journal.push_back("duplicated " + std::to_string(rank) + " " + Platform::Text::ToUtf8(answer));
        });
        made->OnHintUsed.Subscribe([this](const auto&) { journal.push_back("hint used"); });
        made->OnLevelCompleted.Subscribe([this](const auto& level, const Vantle::Models::GameResult& result) {
            journal.push_back("completed " + level.Id());
            // The result is kept whole beside the journal, whose entry holds only the level's id.
            results.push_back(result);
        });
        return made;
    }

    void ServeLevel(std::int32_t rank, const LevelSpec& spec, const std::string& country = "FR") {
        // The language comes from the level and the country from the argument; both must match the
        // locale given to Load, or the request finds no such route. Ranks count from 0, the number
        // of levels completed so far.
        server.Respond("GET", "/v8/levels/rank/" + std::to_string(rank) + "/lang/" + spec.lang + "/country/" + country,
                       Reply(200, spec.Record()));
    }

    // Loads the next level into `target` and waits for its answer (started, aborted or over).
    void Load(GameEngine* target, const Locale& locale) {
        // Taken before the request, so that an entry left from an earlier load doesn't end the
        // wait, while one raised during the call itself still counts.
        const std::size_t before = journal.size();
        target->LoadLevel(locale);
        // A failed ASSERT returns from this function only; the calling test goes on.
        ASSERT_TRUE(PumpUntil([&] {
            for (std::size_t i = before; i < journal.size(); ++i) {
                // The first two entries continue with an id or an error text, hence the prefix
                // match. A "completed" entry doesn't end the wait, so Load doesn't suit a start
                // that only reports an older level.
                if (journal[i].starts_with("started") || journal[i].starts_with("aborted") || journal[i] == "game over") {
                    return true;
                }
            }
            return false;
        }));
    }

    void Load(const Locale& locale) { Load(engine, locale); }

    // A guess is judged before this returns, so a test can read the journal at once.
    void Guess(std::u16string_view text) { engine->ValidateAnswer(std::u16string(text)); }

    // What the journal holds so far; it starts afresh.
    Journal Take() { return std::exchange(journal, {}); }

    static Locale French() { return Locale("fr", "FR"); }

    Journal journal;
    // Not emptied by Take(), so a test that counts results across several steps clears it itself.
    std::vector<Vantle::Models::GameResult> results;
    // Set by SetUp and owned by its game object, so it is not deleted here.
    GameEngine* engine = nullptr;
};

}  // namespace GameTests
