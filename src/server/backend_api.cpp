/*
 * Turns three kinds of level-server call into HTTP requests and their outcomes into callbacks.
 * Each public method builds a URL or body, adds the bearer token and a time-out, and starts a
 * coroutine, or answers at once with an error when the component is not active. The coroutine
 * waits for the request, copies what it needs out of it, releases it and then calls back. Posts
 * share StartPost and RunPost, while level requests have their own path because they also parse a
 * record.
 */
#include "server/backend_api.h"

#include <exception>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "build_settings.h"
#include "rules/models/level_response.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "server/path_segment.h"

namespace Vantle::Data {
namespace {

using Platform::Http::ErrorKind;
using Platform::Http::Request;

constexpr std::int64_t NoLevelLeft = 204;
// Replaces the server's own status when parsing fails, so a 200 with a malformed body reaches the
// callback as 500.
constexpr std::int64_t UnreadableRecord = 500;

struct LevelOutcome {
    std::optional<Models::Level> level;
    std::optional<std::string> error;
    std::int64_t responseCode = 0;
};

// The order of the checks matters: a failed transfer has no record to read, and a 204 means there
// is no level, so both must return before the body is parsed. An exception thrown while parsing or
// building the level becomes an error text here and does not escape into the coroutine.
LevelOutcome ReadLevel(const Request& request, std::int32_t rank, const Models::Locale& locale) {
    if (request.Error() != ErrorKind::None) return {std::nullopt, request.ErrorText(), request.StatusCode()};
    if (request.StatusCode() == NoLevelLeft) return {std::nullopt, std::nullopt, NoLevelLeft};
    try {
        return {Models::Level(Models::LevelResponse::FromJson(request.Body())), std::nullopt, request.StatusCode()};
    } catch (const std::exception& failure) {
        // No trace of the failure is available here, so its place in the text stays empty.
        return {std::nullopt,
                fmt::format("Exception: GET Level {0}/{1}/{2} - {3} - {4}", locale.languageCode(),
                            locale.countryCode(), rank, failure.what(), ""),
                UnreadableRecord};
    }
}

// Looks at the request's error kind alone; the status code and body of a post are not passed on.
std::optional<std::string> PostError(const Request& request) {
    if (request.Error() == ErrorKind::None) return std::nullopt;
    return request.ErrorText();
}

// Callbacks promise to run exactly once, so a request that cannot start still answers.
constexpr const char* NotRunningError = "Level server client is not running.";

}  // namespace

std::string BackendAPI::LogAnswer::ToJson() const {
    nlohmann::ordered_json body;
    body["idLevel"] = idLevel;
    body["lang"] = lang;
    body["country"] = country;
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    for (const std::u16string& answer : answers) texts.push_back(Platform::Text::ToUtf8(answer));
    body["answers"] = std::move(texts);
    // An indent of -1 gives compact output, and the replace handler substitutes invalid UTF-8
    // where the default would throw, so a malformed string cannot stop the post.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void BackendAPI::SetEndpointURL(std::string url) { endpointURL_ = std::move(url); }

void BackendAPI::GetLevel(std::int32_t rank, const Models::Locale& locale, LevelCallback callback) {
    // Rank 12 in French for Belgium gives the path /levels/rank/12/lang/fr/country/BE after the
    // endpoint.
    const std::string url = fmt::format("{0}/levels/rank/{1}/lang/{2}/country/{3}", EndpointURL(), rank,
                                        PathSegment(locale.languageCode()), PathSegment(locale.countryCode()));
    auto request = Authorized(Request::Get(url));
    request->SetTimeout(LevelRequestTimeout);
    if (!IsActiveAndEnabled()) {
        Platform::Log::Error(NotRunningError);
        // Code 0 matches the case where no response arrived. The callback runs before GetLevel
        // returns here, so callers must not count on a later frame.
        if (callback) callback(std::nullopt, NotRunningError, 0);
        return;
    }
    StartCoroutine(RunLevelRequest(std::move(request), rank, locale, std::move(callback)));
}

void BackendAPI::PostAnswers(const std::string& idLevel, const Models::Locale& locale,
                             std::vector<std::u16string> answers, PostCallback callback) {
    // The level id goes in unencoded because it is a JSON value here, not part of a path.
    const LogAnswer body{idLevel, locale.languageCode(), locale.countryCode(), std::move(answers)};
    auto request = Request::Post(EndpointURL() + "/answers", body.ToJson());
    request->SetHeader("Content-Type", "application/json");
    StartPost(Authorized(std::move(request)), std::move(callback));
}

void BackendAPI::PostLevelRating(const std::string& idLevel, bool like, PostCallback callback) {
    // The id is encoded because it ends the path: "a/b" becomes "a%2Fb" and remains a single
    // segment.
    const std::string url = fmt::format("{0}/levels/{1}/{2}", EndpointURL(), like ? "like" : "dislike", PathSegment(idLevel));
    auto request = Request::Post(url, "");
    request->SetHeader("Content-Type", "application/json");
    StartPost(Authorized(std::move(request)), std::move(callback));
}

// Returns the same request it was given, so the call can wrap a request as it is handed on.
std::shared_ptr<Request> BackendAPI::Authorized(std::shared_ptr<Request> request) const {
    request->SetHeader("Authorization", std::string("Bearer ") + std::string(BuildSettings::LevelServerToken));
    return request;
}

void BackendAPI::StartPost(std::shared_ptr<Request> request, PostCallback callback) {
    request->SetTimeout(PostTimeout);
    if (!IsActiveAndEnabled()) {
        Platform::Log::Error(NotRunningError);
        if (callback) callback(NotRunningError);
        return;
    }
    StartCoroutine(RunPost(std::move(request), std::move(callback)));
}

// The parameters are taken by value because the coroutine outlives the call that started it; a
// reference to the caller's locale could dangle after the wait.
Platform::Routine BackendAPI::RunLevelRequest(std::shared_ptr<Request> request, std::int32_t rank,
                                              Models::Locale locale, LevelCallback callback) {
    co_await request->Send();
    LevelOutcome outcome = ReadLevel(*request, rank, locale);
    // The outcome holds its own copies, so the request can be let go before the callback, which
    // may run long or start another request.
    request.reset();
    if (callback) callback(std::move(outcome.level), std::move(outcome.error), outcome.responseCode);
}

Platform::Routine BackendAPI::RunPost(std::shared_ptr<Request> request, PostCallback callback) {
    co_await request->Send();
    std::optional<std::string> error = PostError(*request);
    request.reset();
    if (callback) callback(std::move(error));
}

}  // namespace Vantle::Data
