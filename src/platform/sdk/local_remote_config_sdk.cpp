/*
 * Fetches a configuration document and serves its values in three stages: defaults, last fetched,
 * activated. FetchAsync queues the callback, then either joins the running request, reuses a fresh
 * document or sends a new request; these paths end in Finish, which records the status and runs
 * the queue. Fetched values stay invisible to GetValue until ActivateAsync copies them into the
 * activated map.
 */
#include "platform/sdk/local_remote_config_sdk.h"

#include <utility>

#include "build_settings.h"
#include "platform/base/json_text.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/sdk/remote_config_document.h"
#include "platform/sdk/sdk_slot.h"
#include "platform/core/utc_clock.h"

namespace Platform::Sdk {

RemoteConfigSdk& RemoteConfigSdk::Shared() {
    return SdkSlot<RemoteConfigSdk>::Get(
        [] { return std::make_unique<LocalRemoteConfigSdk>(std::string(BuildSettings::RemoteConfigURL)); });
}

void RemoteConfigSdk::Install(std::unique_ptr<RemoteConfigSdk> sdk) { SdkSlot<RemoteConfigSdk>::Install(std::move(sdk)); }

LocalRemoteConfigSdk::LocalRemoteConfigSdk(std::string documentUrl) : url_(std::move(documentUrl)) {}

void LocalRemoteConfigSdk::SetDefaults(const ConfigDefaults& defaults) {
    defaults_.clear();
    for (const auto& [key, value] : defaults) defaults_.insert_or_assign(key, ConfigDefaultText(value));
}

// With an expiration of 3600, an age of 3599 seconds is reused and 3600 is not. An expiration of 0
// therefore refetches every time.
bool LocalRemoteConfigSdk::HasFreshFetch(double cacheExpirationSeconds) const {
    if (!fetchedAt_) return false;
    const double age = UtcClock::Now() - *fetchedAt_;
    // A clock set back makes the age meaningless: fetch again rather than trust it.
    return age >= 0.0 && age < cacheExpirationSeconds;
}

void LocalRemoteConfigSdk::FetchAsync(double cacheExpirationSeconds, std::function<void()> onFetched) {
    // Queued before the running check, so a call made during a request shares that request's
    // outcome, whatever cache age it asked for.
    if (onFetched) waiting_.push_back(std::move(onFetched));
    if (requestRunning_) return;
    if (HasFreshFetch(cacheExpirationSeconds)) {
        CompleteInNextFrame(owner_, [this] { Finish(FetchStatus::Success); });
        return;
    }
    StartRequest();
}

void LocalRemoteConfigSdk::StartRequest() {
    requestRunning_ = true;
    status_ = FetchStatus::Pending;
    auto request = Http::Request::Get(url_);
    request->SetTimeout(RequestTimeoutSeconds);
    request->SetMaxResponseBytes(MaxDocumentBytes);
    // The request can complete after this object is gone, so the token is checked before `this` is
    // touched.
    request->OnCompleted([this, alive = owner_.Token()](const Http::Request& done) {
        if (!alive.expired()) OnResponse(done);
    });
    request->Send();
}

void LocalRemoteConfigSdk::OnResponse(const Http::Request& request) {
    // Cleared before Finish, so that a callback may start a new fetch.
    requestRunning_ = false;
    if (request.Error() != Http::ErrorKind::None) {
        Log::Warning("Remote configuration fetch failed: " + request.ErrorText());
        Finish(FetchStatus::Failure);
        return;
    }
    try {
        // A parse error is thrown before the assignment, leaving the earlier values and their
        // fetch time usable.
        fetched_ = ParseRemoteConfigDocument(request.Body());
    } catch (const Json::ParseError& error) {
        Log::Warning(std::string("Remote configuration fetch failed: ") + error.what());
        Finish(FetchStatus::Failure);
        return;
    }
    fetchedAt_ = UtcClock::Now();
    Finish(FetchStatus::Success);
}

void LocalRemoteConfigSdk::Finish(FetchStatus status) {
    status_ = status;
    // The queue is emptied first because a callback may call FetchAsync and append to it during
    // the loop.
    auto waiting = std::exchange(waiting_, {});
    for (auto& onFetched : waiting) onFetched();
}

void LocalRemoteConfigSdk::ActivateAsync(std::function<void(bool)> onActivated) {
    CompleteInNextFrame(owner_, [this, onActivated = std::move(onActivated)] {
        // Compared before the copy, which would make both maps equal; activating the same values
        // again reports false.
        const bool changed = fetchedAt_.has_value() && activated_ != fetched_;
        if (fetchedAt_) activated_ = fetched_;
        if (onActivated) onActivated(changed);
    });
}

ConfigValue LocalRemoteConfigSdk::GetValue(std::string_view key) const {
    if (const auto remote = activated_.find(key); remote != activated_.end()) return {remote->second, ValueSource::Remote};
    if (const auto fallback = defaults_.find(key); fallback != defaults_.end()) return {fallback->second, ValueSource::Default};
    return {};
}

}  // namespace Platform::Sdk
