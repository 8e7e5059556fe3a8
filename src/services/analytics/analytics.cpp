/*
 * Translates game events into calls to three SDKs, with the names and parameters each one expects.
 * Every Track method that sends anything first asks IsServiceAvailable and returns silently when
 * it says no, so events raised too early are dropped, not queued. Small helpers build typed
 * parameters and forward them to the shared SDK objects. Consent is handled apart from the events:
 * SetAnalyticsCollectionConsent switches collection inside the SDKs, and the Track methods do not
 * check it themselves.
 */
#include "services/analytics/analytics.h"

#include <fmt/format.h>

#include "build_settings.h"
#include "framework/localisation/localizer.h"
#include "framework/storage/priorities_storage.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/game_analytics_sdk.h"
#include "platform/sdk/social_sdk.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "services/analytics/social_sdk_manager.h"
#include "services/consent/privacy.h"

namespace Korvane::Services {

namespace {

using Platform::Sdk::AnalyticsSdk;
using Platform::Sdk::GameAnalyticsSdk;
using Platform::Sdk::Parameter;
using Platform::Sdk::Parameters;
using Platform::Sdk::SocialSdk;
using Vantle::Appendix::Privacy;

// The spelling is part of the reported data; changing it would split the item's history under two
// names.
constexpr std::string_view UnknownItem = "unknow";

// The three builders copy name and text into owned strings, so a parameter list stays valid after
// the views passed in are gone.
Parameter Text(std::string_view name, std::string_view value) { return {std::string(name), std::string(value)}; }
Parameter Integer(std::string_view name, std::int64_t value) { return {std::string(name), value}; }
Parameter Floating(std::string_view name, double value) { return {std::string(name), value}; }

void LogAnalyticsEvent(std::string_view name, const Parameters& parameters) {
    AnalyticsSdk::Shared().LogEvent(name, parameters);
}

// The sum value travels beside the parameters, not among them; spending currency is the one event
// here that supplies it.
void LogAppEvent(std::string_view name, const Parameters& parameters, std::optional<float> valueToSum = std::nullopt) {
    SocialSdk::Shared().LogAppEvent(name, valueToSum, parameters);
}

void AddDesignEvent(std::string_view name, std::optional<double> value = std::nullopt) {
    GameAnalyticsSdk::Shared().AddDesignEvent(name, value);
}

// The parameters a finished level reports to both the analytics and the social SDK.
Parameters LevelResult(std::string_view levelId, std::int32_t coins, std::int32_t totalAnswers) {
    return {Integer(Analytics::EventRemainingCoins, coins), Integer(Analytics::EventTotalAnswers, totalAnswers),
            Text(Analytics::EventLevelIdentifier, levelId)};
}

// Takes the list by value and puts the new parameter in front of that copy, so TrackLevelUp can
// use one shared result for two SDKs that name the level differently.
Parameters Prefixed(Parameter first, Parameters rest) {
    rest.insert(rest.begin(), std::move(first));
    return rest;
}

}  // namespace

void Analytics::Initialize() {
    GameAnalyticsSdk::Shared().Initialize();
    // During the SDK manager's start-up this call returns early, because the manager marks itself
    // initialised only afterwards; the manager then applies the consent again.
    SetAnalyticsCollectionConsent();
}

void Analytics::SetAnalyticsCollectionConsent() {
    if (!IsServiceAvailable()) return;
    // Anything other than Disagree enables collection, so a player who has not decided yet is
    // counted as enabled. AttributionManager differs: it reports nothing until the answer is Agree
    // or Disagree.
    const bool enabled = Privacy::GetConsent(Privacy::ConsentType::Analytics) != Privacy::Consent::Disagree;
    AnalyticsSdk::Shared().SetAnalyticsCollectionEnabled(enabled);
    GameAnalyticsSdk::Shared().SetEnabledEventSubmission(enabled);
    SocialSdkManager::RefreshConsent();
}

// A development build stops at the first line whatever the manager's state. Otherwise a manager
// that does not exist yet counts as unavailable, just like one still checking its dependencies.
bool Analytics::IsServiceAvailable() {
    if constexpr (BuildSettings::DevelopmentBuild) return false;
    const AnalyticsSdkManager* manager = AnalyticsSdkManager::Instance();
    return manager != nullptr && manager->IsSdkInitialized();
}

void Analytics::TrackUserProperties() {
    if (!IsServiceAvailable()) return;
    const Vantle::Models::Locale locale = Core::Localization::Localizer::Shared().GameLocale();
    const std::string localeText = fmt::format("{0}-{1}", locale.languageCode(), locale.countryCode());
    AnalyticsSdk& sdk = AnalyticsSdk::Shared();
    sdk.SetUserProperty("ContentLocale", localeText);
    sdk.SetUserProperty("game_locale", localeText);
    // Two separate absences are handled: no function installed, which would throw if called, and a
    // function that has no country to give yet. Either way the property is left as it was.
    if (AdMediationCountryCode) {
        if (const std::optional<std::string> country = AdMediationCountryCode()) sdk.SetUserProperty(AdMediationCountryProperty, *country);
    }
    // The custom dimension gets the language alone, so "fr-BE" and "fr-FR" both count as "fr".
    GameAnalyticsSdk::Shared().SetCustomDimension01(locale.languageCode());
}

// The level number is sent as text to both SDKs, and no design event goes out for a start.
void Analytics::TrackLevelStart(std::int32_t level, std::string_view levelId) {
    if (!IsServiceAvailable()) return;
    const std::string levelText = std::to_string(level);
    LogAnalyticsEvent(AnalyticsSdk::EventLevelStart,
                      {Text(AnalyticsSdk::ParameterLevelName, levelText), Text(EventLevelIdentifier, levelId)});
    LogAppEvent("LevelStart", {Text(SocialSdk::ParameterLevel, levelText), Text(EventLevelIdentifier, levelId)});
}

void Analytics::TrackLevelUp(std::int32_t level, std::string_view levelId, std::int32_t coins, std::int32_t totalAnswers) {
    if (!IsServiceAvailable()) return;
    const std::string levelText = std::to_string(level);
    const Parameters result = LevelResult(levelId, coins, totalAnswers);
    LogAnalyticsEvent(AnalyticsSdk::EventLevelUp, Prefixed(Text(AnalyticsSdk::ParameterLevelName, levelText), result));
    LogAppEvent(SocialSdk::AppEventAchievedLevel, Prefixed(Text(SocialSdk::ParameterLevel, levelText), result));
    // The level is part of the event name and the answer total is its value: level 12 finished
    // with 30 answers gives "level_achieved:12" with 30.
    AddDesignEvent(fmt::format("level_achieved:{0}", levelText), totalAnswers);
}

// The level sits in the event name, as in "Level_Complete_7", so it is not repeated as a
// parameter. The range check keeps the number of distinct names at 40; widening it adds new event
// names in all three SDKs.
void Analytics::TrackLevelComplete_1to40(std::int32_t level, std::string_view levelId, std::int32_t coins,
                                         std::int32_t totalAnswers) {
    if (!IsServiceAvailable() || level < 1 || level > 40) return;
    const std::string name = fmt::format("Level_Complete_{0}", level);
    const Parameters result = LevelResult(levelId, coins, totalAnswers);
    LogAnalyticsEvent(name, result);
    LogAppEvent(name, result);
    AddDesignEvent(name, totalAnswers);
}

// Earned currency goes to the analytics SDK only, unlike spent currency.
void Analytics::TrackEarnVirtualCurrency(std::string_view identifier, std::int32_t amount) {
    if (!IsServiceAvailable()) return;
    LogAnalyticsEvent(AnalyticsSdk::EventEarnVirtualCurrency,
                      {Integer(AnalyticsSdk::ParameterValue, amount), Text(AnalyticsSdk::ParameterVirtualCurrencyName, identifier)});
}

void Analytics::TrackSpendVirtualCurrency(std::string_view identifier, std::int32_t amount,
                                          std::optional<std::string_view> itemIdentifier) {
    if (!IsServiceAvailable()) return;
    LogAnalyticsEvent(AnalyticsSdk::EventSpendVirtualCurrency,
                      {Integer(AnalyticsSdk::ParameterValue, amount), Text(AnalyticsSdk::ParameterVirtualCurrencyName, identifier),
                       Text(AnalyticsSdk::ParameterItemName, itemIdentifier.value_or(UnknownItem))});
    // The social event carries the amount as its sum value and the currency as content id. A
    // missing item is left out here, whereas the analytics event above sends the placeholder.
    Parameters social = {Text(SocialSdk::ParameterContentId, identifier)};
    if (itemIdentifier) social.push_back(Text("item_name", *itemIdentifier));
    LogAppEvent(SocialSdk::AppEventSpentCredits, social, static_cast<float>(amount));
}

void Analytics::TrackRightAnswer(std::string_view idLevel, std::int32_t rank) {
    if (!IsServiceAvailable()) return;
    const Parameters parameters = {Text("idLevel", idLevel), Integer("rank", rank)};
    LogAnalyticsEvent("RightAnswer", parameters);
    LogAppEvent("RightAnswer", parameters);
    AddDesignEvent("RightAnswer");
}

void Analytics::TrackWrongAnswer(std::string_view idLevel) {
    if (!IsServiceAvailable()) return;
    LogAnalyticsEvent("WrongAnswer", {Text("idLevel", idLevel)});
    LogAppEvent("WrongAnswer", {Text("idLevel", idLevel)});
    AddDesignEvent("WrongAnswer");
}

void Analytics::TrackJokerUsed(std::string_view idLevel) {
    if (!IsServiceAvailable()) return;
    LogAnalyticsEvent("JokerUsed", {Text("idLevel", idLevel)});
    LogAppEvent("JokerUsed", {Text("idLevel", idLevel)});
    AddDesignEvent("JokerUsed");
}

void Analytics::TrackAdReward(std::string_view rewardType, double rewardAmount, std::string_view origin) {
    if (!IsServiceAvailable()) return;
    using Core::Storage::PrioritiesStorage;
    using Core::Storage::PrioritiesStorageKey;
    // The count is read from storage, not passed in, so the caller must raise the counter before
    // this call or the event reports the previous number.
    const std::int32_t count = PrioritiesStorage::Instance()->GetInt(PrioritiesStorageKey::RewardedAdCount);
    LogAnalyticsEvent("rewarded_ad", {Text("currency", rewardType), Floating("value", rewardAmount), Text("origin", origin),
                                      Integer("count", count)});
    // The same reward goes out under different parameter names than in the analytics event:
    // reward_type and reward_amount in place of currency and value.
    LogAppEvent("AdReward", {Text(EventRewardType, rewardType), Floating(EventRewardAmount, rewardAmount),
                             Text("origin", origin), Integer("count", count)});
}

void Analytics::TrackCrosspromoReward(std::string_view currency, std::int32_t value) {
    if (!IsServiceAvailable()) return;
    const Parameters parameters = {Text("currency", currency), Integer("value", value)};
    LogAnalyticsEvent("CrosspromoReward", parameters);
    LogAppEvent("CrosspromoReward", parameters);
    // Currency and amount become parts of the name, such as "CrosspromoReward:coin:50", and no
    // separate value is sent.
    AddDesignEvent(fmt::format("{0}:{1}:{2}", "CrosspromoReward", currency, value));
}

void Analytics::TrackScreen(std::string_view /*name*/) {}

}  // namespace Korvane::Services
