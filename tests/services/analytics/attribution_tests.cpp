/*
 * Checks what the attribution service is told about the start, level completions, ad revenue and
 * consent. Most tests call AttributionManager::Startup directly, without bringing up the analytics
 * suite, then track something and read the records back through Of. Startup has to come first,
 * since it also fixes the user id that later events carry.
 */
#include "services/analytics/attribution_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "build_settings.h"
#include "services/analytics/analytics_fixture.h"

namespace {

using Ombrel::Quorvi::Services::AdImpression;
using Ombrel::Quorvi::Services::AttributionManager;
using ServicesTests::Json;
using Consent = Vantle::Appendix::Privacy::Consent;

class Attribution : public ServicesTests::AnalyticsTest {
protected:
    // Records are kept whole, with time and service, so the tests compare single members. Callers
    // that use at(0) get an exception, and so a failed test, when no record of the type was
    // logged.
    std::vector<Json> Of(std::string_view type) const {
        std::vector<Json> records;
        for (const Json& line : Events("attribution")) {
            if (line["type"] == type) records.push_back(line);
        }
        return records;
    }
};

TEST_F(Attribution, StartsInProductionWithoutSendingInTheBackgroundAndNeverLogsTheAppToken) {
    AttributionManager::Startup("FR", "");
    const std::vector<Json> starts = Of("start");
    ASSERT_EQ(starts.size(), 1U);
    EXPECT_EQ(starts[0]["environment"], "production");
    EXPECT_EQ(starts[0]["send_in_background"], false);
    EXPECT_EQ(starts[0]["event_buffering"], false);
    EXPECT_EQ(starts[0]["external_device_id"], "");
    // The raw text is searched instead of parsed records, so the token would be found in whatever
    // member it appeared.
    std::ifstream in(folder / "events.jsonl");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(BuildSettings::AttributionAppToken), std::string::npos);
}

TEST_F(Attribution, AUserIdGoesWithEveryReport) {
    Vantle::Appendix::Privacy::SetConsent(Vantle::Appendix::Privacy::ConsentType::Analytics, Consent::Agree, false);
    AttributionManager::Startup("FR", "player-7");
    // The level is padded to three digits in the token, so 1 gives lvl001.
    AttributionManager::TrackEvent_Level_Complete_1to40("main", 1);
    EXPECT_EQ(Of("start")[0]["external_device_id"], "player-7");
    const Json event = Of("event").at(0);
    EXPECT_EQ(event["token"], "lvl001");
    // The user id is added to the callback and partner parameters alike. With an empty id, as in
    // the next test, user_id is left out altogether.
    EXPECT_EQ(event["callback_parameters"], (Json{{"user_id", "player-7"}, {"gameplay", "main"}}));
    EXPECT_EQ(event["partner_parameters"], (Json{{"user_id", "player-7"}, {"gameplay", "main"}}));
}

TEST_F(Attribution, LevelCompletionSendsTheLevelAsTextWithBothParameterKinds) {
    AttributionManager::Startup("FR", "");
    // The level is passed as text and must stay text in both parameter sets.
    AttributionManager::TrackEvent_Level_Complete("main", "12");
    const Json event = Of("event").at(0);
    EXPECT_EQ(event["token"], "lvlcmp");
    EXPECT_EQ(event["callback_parameters"], (Json{{"gameplay", "main"}, {"level", "12"}}));
    EXPECT_EQ(event["partner_parameters"], event["callback_parameters"]);
}

TEST_F(Attribution, AdRevenueIsReportedWithItsSourceAndAsAnEventWithEveryDetail) {
    AttributionManager::Startup("FR", "");
    // The values fill the fields by position, so reordering the struct's members would silently
    // mix up these strings.
    const AdImpression impression{0.0125, "INTER", "unit-1", "cr-9", "dsp", "LocalNet", "np-3", "level_end", "exact"};
    AttributionManager::TrackAdRevenue(impression);
    const Json revenue = Of("ad_revenue").at(0);
    EXPECT_EQ(revenue["source"], "ad_mediation");
    EXPECT_DOUBLE_EQ(revenue["revenue"].get<double>(), 0.0125);
    EXPECT_EQ(revenue["currency"], "USD");
    EXPECT_EQ(revenue["network"], "LocalNet");
    EXPECT_EQ(revenue["ad_unit"], "unit-1");
    EXPECT_EQ(revenue["placement"], "level_end");
    const Json event = Of("event").at(0);
    EXPECT_EQ(event["token"], "adrevn");
    // The event repeats the impression as text, revenue included: 0.0125 is a number in the
    // ad_revenue record and "0.0125" here.
    const Json details = {{"revenue", "0.0125"}, {"ad_format", "INTER"}, {"ad_unit_id", "unit-1"},
                          {"creative_id", "cr-9"}, {"dsp_name", "dsp"}, {"network", "LocalNet"},
                          {"network_placement", "np-3"}, {"placement", "level_end"}, {"revenue_precision", "exact"}};
    EXPECT_EQ(event["callback_parameters"], details);
    EXPECT_EQ(event["partner_parameters"], details);
}

TEST_F(Attribution, ANonFiniteRevenueIsStillALogLineThatParses) {
    AttributionManager::Startup("FR", "");
    // JSON has no literal for NaN, so writing the amount as it stands could spoil the line; the
    // event carries it as the text "nan".
    AttributionManager::TrackAdRevenue({std::nan(""), "BANNER", "u", "", "", "n", "", "", ""});
    EXPECT_EQ(Of("ad_revenue").size(), 1U);
    EXPECT_EQ(Of("event").at(0)["callback_parameters"]["revenue"], "nan");
}

TEST_F(Attribution, RefreshingUnknownConsentReportsNothing) {
    AttributionManager::Startup("FR", "");
    // No consent is stored in this test, so the refresh has no decision to pass on.
    AttributionManager::RefreshPrivacy();
    EXPECT_TRUE(Of("measurement_consent").empty());
}

}  // namespace
