/*
 * Pins the names, parameters and order of the events that each analytics SDK receives for the same
 * game actions. PlayALevel makes one fixed series of tracker calls, and the tests compare the
 * resulting log lines of one service with a full expected list, so an added, missing or reordered
 * event fails. StartAnalytics has to finish before events are tracked; one test skips that wait on
 * purpose to show that early calls leave nothing in the log. The remaining tests cover the limit
 * of the numbered level events and the user properties.
 */
#include "services/analytics/analytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/localisation/localizer.h"
#include "framework/storage/priorities_storage.h"
#include "services/analytics/analytics_fixture.h"
#include "services/analytics/attribution_manager.h"

namespace {

using Korvane::Services::Analytics;
using ServicesTests::Json;
using Consent = Vantle::Appendix::Privacy::Consent;

// One service's event records as name and parameters, in order.
std::vector<Json> NamesAndParameters(const std::vector<Json>& lines, std::string_view type) {
    std::vector<Json> events;
    for (const Json& line : lines) {
        if (line.value("type", "") != type) continue;
        Json event = {{"name", line["name"]}};
        // Members are copied only where the line has them, because the services differ: a design
        // event may carry a value or nothing but its name, and value_to_sum appears with spent
        // credits. An absent member stays absent in the comparison instead of turning into null.
        for (const char* member : {"parameters", "value", "value_to_sum"}) {
            if (line.contains(member)) event[member] = line[member];
        }
        events.push_back(event);
    }
    return events;
}

class AnalyticsVocabulary : public ServicesTests::AnalyticsTest {
protected:
    // Currency is spent once without an item and once with one, to cover both forms. The closing
    // TrackScreen call has no counterpart in the expected lists, so it must not add an event, app
    // event or design event.
    static void PlayALevel() {
        Analytics::TrackLevelStart(3, "L3");
        Analytics::TrackRightAnswer("L3", 2);
        Analytics::TrackWrongAnswer("L3");
        Analytics::TrackJokerUsed("L3");
        Analytics::TrackSpendVirtualCurrency("coin", 15, std::nullopt);
        Analytics::TrackSpendVirtualCurrency("hintjoker", 1, "letter");
        Analytics::TrackEarnVirtualCurrency("coin", 10);
        Analytics::TrackLevelUp(3, "L3", 120, 9);
        Analytics::TrackLevelComplete_1to40(3, "L3", 120, 9);
        Analytics::TrackAdReward("coin", 15.0, "free_coins");
        Analytics::TrackCrosspromoReward("coin", 50);
        Analytics::TrackScreen("Game");
    }
};

TEST_F(AnalyticsVocabulary, TheAnalyticsSdkGetsEachEventWithItsTypedParameters) {
    StartAnalytics(Consent::Agree);
    // The rewarded ad event reads this stored counter, so it must be set before the level is
    // played; the social test leaves it alone and expects a count of 0.
    Korvane::Core::Storage::PrioritiesStorage::Instance()->SetInt(Korvane::Core::Storage::PrioritiesStorageKey::RewardedAdCount, 4);
    PlayALevel();
    // The level number travels as text, "3", beside the separate level id, and a spend without an
    // item is filled in as "unknow". Level_Complete_3 carries the number in its name and so has no
    // level_name parameter.
    const std::vector<Json> expected = {
        {{"name", "level_start"}, {"parameters", {{"level_name", "3"}, {"level_id", "L3"}}}},
        {{"name", "RightAnswer"}, {"parameters", {{"idLevel", "L3"}, {"rank", 2}}}},
        {{"name", "WrongAnswer"}, {"parameters", {{"idLevel", "L3"}}}},
        {{"name", "JokerUsed"}, {"parameters", {{"idLevel", "L3"}}}},
        {{"name", "spend_virtual_currency"},
         {"parameters", {{"value", 15}, {"virtual_currency_name", "coin"}, {"item_name", "unknow"}}}},
        {{"name", "spend_virtual_currency"},
         {"parameters", {{"value", 1}, {"virtual_currency_name", "hintjoker"}, {"item_name", "letter"}}}},
        {{"name", "earn_virtual_currency"}, {"parameters", {{"value", 10}, {"virtual_currency_name", "coin"}}}},
        {{"name", "level_up"},
         {"parameters", {{"level_name", "3"}, {"remaining_coins", 120}, {"total_answers", 9}, {"level_id", "L3"}}}},
        {{"name", "Level_Complete_3"}, {"parameters", {{"remaining_coins", 120}, {"total_answers", 9}, {"level_id", "L3"}}}},
        {{"name", "rewarded_ad"}, {"parameters", {{"currency", "coin"}, {"value", 15.0}, {"origin", "free_coins"}, {"count", 4}}}},
        {{"name", "CrosspromoReward"}, {"parameters", {{"currency", "coin"}, {"value", 50}}}},
    };
    const std::vector<Json> sent = NamesAndParameters(Events("analytics"), "event");
    // JSON equality treats 15 and 15.0 as the same number, so this comparison alone would not
    // notice a changed number type; the two checks at the end do.
    EXPECT_EQ(sent, expected);
    // Integers stay integers and the reward amount stays a floating number.
    ASSERT_EQ(sent.size(), expected.size());
    // Index 1 is RightAnswer and index 9 is rewarded_ad, so a change to PlayALevel's order moves
    // these positions.
    EXPECT_TRUE(sent[1]["parameters"]["rank"].is_number_integer());
    EXPECT_TRUE(sent[9]["parameters"]["value"].is_number_float());
}

TEST_F(AnalyticsVocabulary, TheSocialAndGameAnalyticsSdksGetTheirOwnNames) {
    StartAnalytics(Consent::Agree);
    PlayALevel();
    // Earning currency has no social event, and a spend without an item leaves item_name out here
    // instead of filling it in. Spent amounts go into value_to_sum as floating numbers, not into
    // the parameters.
    const std::vector<Json> social = {
        {{"name", "LevelStart"}, {"parameters", {{"level", "3"}, {"level_id", "L3"}}}},
        {{"name", "RightAnswer"}, {"parameters", {{"idLevel", "L3"}, {"rank", 2}}}},
        {{"name", "WrongAnswer"}, {"parameters", {{"idLevel", "L3"}}}},
        {{"name", "JokerUsed"}, {"parameters", {{"idLevel", "L3"}}}},
        {{"name", "spent_credits"}, {"value_to_sum", 15.0}, {"parameters", {{"content_id", "coin"}}}},
        {{"name", "spent_credits"}, {"value_to_sum", 1.0}, {"parameters", {{"content_id", "hintjoker"}, {"item_name", "letter"}}}},
        {{"name", "achieved_level"},
         {"parameters", {{"level", "3"}, {"remaining_coins", 120}, {"total_answers", 9}, {"level_id", "L3"}}}},
        {{"name", "Level_Complete_3"}, {"parameters", {{"remaining_coins", 120}, {"total_answers", 9}, {"level_id", "L3"}}}},
        {{"name", "AdReward"},
         {"parameters", {{"reward_type", "coin"}, {"reward_amount", 15.0}, {"origin", "free_coins"}, {"count", 0}}}},
        {{"name", "CrosspromoReward"}, {"parameters", {{"currency", "coin"}, {"value", 50}}}},
    };
    EXPECT_EQ(NamesAndParameters(Events("social"), "app_event"), social);
    // Design events have no parameters, so details go into the name, as in
    // CrosspromoReward:coin:50, and the two level events take the total answers, 9, as their
    // value. Level starts, currency changes and ad rewards are absent from this list.
    const std::vector<Json> design = {
        {{"name", "RightAnswer"}},
        {{"name", "WrongAnswer"}},
        {{"name", "JokerUsed"}},
        {{"name", "level_achieved:3"}, {"value", 9.0}},
        {{"name", "Level_Complete_3"}, {"value", 9.0}},
        {{"name", "CrosspromoReward:coin:50"}},
    };
    EXPECT_EQ(NamesAndParameters(Events("game_analytics"), "design_event"), design);
}

TEST_F(AnalyticsVocabulary, Level41HasNoNumberedEventAndNoPerLevelToken) {
    StartAnalytics(Consent::Agree);
    // Level 40 is the last with a numbered event and a token of its own; level 41 goes through the
    // same four calls and leaves just the general ones.
    for (const int level : {40, 41}) {
        Analytics::TrackLevelUp(level, "L", 0, 7);
        Ombrel::Quorvi::Services::AttributionManager::TrackEvent_Level_Complete("main", std::to_string(level));
        Ombrel::Quorvi::Services::AttributionManager::TrackEvent_Level_Complete_1to40("main", level);
        Analytics::TrackLevelComplete_1to40(level, "L", 0, 7);
    }
    // Level 0 lies below the numbered range, so this call must add nothing to the lists below.
    Analytics::TrackLevelComplete_1to40(0, "L", 0, 7);
    EXPECT_EQ(Names("analytics"), (std::vector<std::string>{"level_up", "Level_Complete_40", "level_up"}));
    EXPECT_EQ(Names("game_analytics", "design_event"),
              (std::vector<std::string>{"level_achieved:40", "Level_Complete_40", "level_achieved:41"}));
    std::vector<std::string> tokens;
    for (const Json& line : Events("attribution")) {
        if (line["type"] == "event") tokens.push_back(line["token"]);
    }
    // Level 40 gives lvlcmp and then lvl040, while level 41 gives lvlcmp alone.
    EXPECT_EQ(tokens, (std::vector<std::string>{"lvlcmp", "lvl040", "lvlcmp"}));
}

TEST_F(AnalyticsVocabulary, NothingIsSentBeforeTheSdkManagerIsReady) {
    PlayALevel();
    // Warmup is called directly because StartAnalytics would pump frames until the suite is ready.
    // With no frame stepped in between, the second round of events falls into the gap between
    // warm-up and readiness.
    Korvane::Services::AnalyticsSdkManager::Instance()->Warmup(Vantle::Appendix::DefaultsRemoteConfig());
    PlayALevel();  // the dependency check has not answered yet
    for (const char* service : {"analytics", "social", "game_analytics"}) {
        EXPECT_TRUE(Events(service).empty()) << service;
    }
}

TEST_F(AnalyticsVocabulary, UserPropertiesCarryTheGameLocaleAndTheMediationCountry) {
    // The hook must be in place before the start, since the user properties are set while the
    // suite comes up.
    Analytics::AdMediationCountryCode = [] { return std::optional<std::string>("BE"); };
    StartAnalytics(Consent::Agree);
    // The hook is static and would carry BE into later tests. A failed assertion inside
    // StartAnalytics returns from that helper alone, so this reset still runs.
    Analytics::AdMediationCountryCode = nullptr;
    const Vantle::Models::Locale locale = Korvane::Core::Localization::Localizer::Shared().GameLocale();
    // Language and country are joined with a hyphen, so codes fr and FR would give fr-FR.
    const std::string expected = locale.languageCode() + "-" + locale.countryCode();
    std::vector<std::pair<std::string, std::string>> properties;
    for (const Json& line : Events("analytics")) {
        if (line["type"] == "user_property") properties.emplace_back(line["name"], line["value"]);
    }
    EXPECT_EQ(properties, (std::vector<std::pair<std::string, std::string>>{
                              {"ContentLocale", expected}, {"game_locale", expected}, {"ad_mediation_country", "BE"}}));
    Analytics::TrackJokerUsed("L1");
    // The custom dimension holds the language code alone, not the joined locale used for the user
    // properties.
    EXPECT_EQ(Events("game_analytics").back().value("custom_01", ""), locale.languageCode());
}

}  // namespace
