// The remote-configuration SDK of the analytics suite: defaults, fetch with a minimum cache
// age, the status of the last fetch, activation and typed reads of a key's value.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::Sdk {

// A default of a definite type; the map keeps the order in which it was written.
using ConfigDefault = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;
using ConfigDefaults = std::vector<std::pair<std::string, ConfigDefault>>;

// The text form the SDK keeps a default in ("true", "15", "0.1", the text itself).
std::string ConfigDefaultText(const ConfigDefault& value);

enum class FetchStatus { Success, Failure, Pending };

// Where a value came from: nowhere (the static zero value), the defaults, or an activated fetch.
enum class ValueSource { Static, Default, Remote };

// A key's value, kept as text and converted on reading the way the SDK converts.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    // True for "1", "true", "t", "yes", "y" and "on" in any letter case.
    bool AsBool() const;
    // 0 for a text that is not a whole decimal number within range.
    std::int64_t AsLong() const;
    // 0 for a text that is not a finite decimal number.
    double AsDouble() const;
    const std::string& AsString() const { return text_; }
    ValueSource Source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

class RemoteConfigSdk {
public:
    virtual ~RemoteConfigSdk() = default;

    static RemoteConfigSdk& Shared();
    static void Install(std::unique_ptr<RemoteConfigSdk> sdk);

    // Replaces the defaults.
    virtual void SetDefaults(const ConfigDefaults& defaults) = 0;
    // Fetches the values unless those fetched less than `cacheExpirationSeconds` ago can be
    // reused; `onFetched` runs on the main thread once LastFetchStatus tells the outcome. A
    // failed fetch keeps the values fetched before.
    virtual void FetchAsync(double cacheExpirationSeconds, std::function<void()> onFetched) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    // Makes the fetched values the ones read; `onActivated(changed)` runs in a later frame.
    virtual void ActivateAsync(std::function<void(bool changed)> onActivated = {}) = 0;
    // The activated value of the key, else its default, else the static empty value.
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace Platform::Sdk
