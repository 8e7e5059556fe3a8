// Remote configuration on this machine: a flat JSON object of key to value (text, number or
// bool) fetched over HTTP from the configured address, reused while younger than the cache age
// asked for, and read only once activated.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/completion.h"
#include "platform/sdk/remote_config_document.h"
#include "platform/sdk/remote_config_sdk.h"

namespace Platform::Http {
class Request;
}

namespace Platform::Sdk {

class LocalRemoteConfigSdk final : public RemoteConfigSdk {
public:
    // Largest document accepted; a configuration is a few hundred bytes.
    static constexpr std::size_t MaxDocumentBytes = 256 * 1024;
    static constexpr double RequestTimeoutSeconds = 30.0;

    explicit LocalRemoteConfigSdk(std::string documentUrl);

    void SetDefaults(const ConfigDefaults& defaults) override;
    void FetchAsync(double cacheExpirationSeconds, std::function<void()> onFetched) override;
    FetchStatus LastFetchStatus() const override { return status_; }
    void ActivateAsync(std::function<void(bool changed)> onActivated) override;
    ConfigValue GetValue(std::string_view key) const override;

private:
    using Values = RemoteConfigValues;

    bool HasFreshFetch(double cacheExpirationSeconds) const;
    void StartRequest();
    void OnResponse(const Http::Request& request);
    void Finish(FetchStatus status);

    std::string url_;
    Values defaults_;
    Values fetched_;
    Values activated_;
    std::optional<double> fetchedAt_;  // UTC seconds of the last successful fetch
    FetchStatus status_ = FetchStatus::Pending;
    bool requestRunning_ = false;
    std::vector<std::function<void()>> waiting_;
    CompletionOwner owner_;
};

}  // namespace Platform::Sdk
