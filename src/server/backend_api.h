// The client of the level server: fetches the level at a rank for a language and country, posts
// the raw guesses of a finished level and a like or dislike of a level. Each request runs as a
// routine of this component and calls back once, on the main thread. Every request carries the
// level-server token as a bearer token; the token goes nowhere else.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "build_settings.h"
#include "framework/util/singleton.h"
#include "rules/models/level.h"
#include "rules/models/locale.h"
#include "platform/net/http.h"
#include "platform/sequences/routine.h"

namespace Vantle::Data {

class BackendAPI final : public Korvane::Core::Utilities::Singleton<BackendAPI> {
public:
    // The body of the answers post.
    struct LogAnswer {
        std::string idLevel;
        std::string lang;     // lower case
        std::string country;  // upper case, "IV" when the device gave none
        std::vector<std::u16string> answers;  // as typed, in the order first typed

        // Compact JSON, members in the order above.
        std::string ToJson() const;
    };

    // A level and no error, or no level, an error (none for 204: no level left) and the status
    // code (0 when no response arrived; 500 when the record could not be read).
    using LevelCallback =
        std::function<void(std::optional<Models::Level> level, std::optional<std::string> error, std::int64_t responseCode)>;
    // No error, or the transport's error text.
    using PostCallback = std::function<void(std::optional<std::string> error)>;

    // Seconds a level request may wait for its answer before it fails as a connection error.
    static constexpr double LevelRequestTimeout = 30.0;
    // Seconds a post may wait for its answer. Nothing waits on a post's result, so the time-out
    // only ends the wait (and the connection) of a server that never finishes answering.
    static constexpr double PostTimeout = 30.0;

    // Requests the level at `rank` (levels completed so far) in the locale's language and
    // country; `callback` runs exactly once.
    void GetLevel(std::int32_t rank, const Models::Locale& locale, LevelCallback callback);
    // Posts the raw guesses of a finished level; `callback`, when given, runs exactly once.
    void PostAnswers(const std::string& idLevel, const Models::Locale& locale, std::vector<std::u16string> answers,
                     PostCallback callback = {});
    // Posts a like or a dislike of the level; `callback`, when given, runs exactly once.
    void PostLevelRating(const std::string& idLevel, bool like, PostCallback callback = {});

    // The root of the server's API without a trailing slash; the build setting until set (the
    // headless game and tests point it at their own server).
    const std::string& EndpointURL() const { return endpointURL_; }
    void SetEndpointURL(std::string url);

private:
    std::shared_ptr<Platform::Http::Request> Authorized(std::shared_ptr<Platform::Http::Request> request) const;
    void StartPost(std::shared_ptr<Platform::Http::Request> request, PostCallback callback);
    Platform::Routine RunLevelRequest(std::shared_ptr<Platform::Http::Request> request, std::int32_t rank,
                                      Models::Locale locale, LevelCallback callback);
    Platform::Routine RunPost(std::shared_ptr<Platform::Http::Request> request, PostCallback callback);

    std::string endpointURL_{BuildSettings::EndpointURL};
};

}  // namespace Vantle::Data
