/*
 * Feeds JSON text to the catalogue parser and compares the placements, rewards and apps that come
 * out with tables of expected values. Control runs in two stages: Parse turns the text into
 * response objects, then ToPlacement or ToApp turns a response into the type the rest of the code
 * uses. The later tests skip the JSON and set fields on an app or a placement directly, to check
 * its eCPM, media and reward lookups. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crosspromo/api/crosspromo_responses.h"
#include "crosspromo/crosspromo_app.h"
#include "crosspromo/crosspromo_placement.h"
#include "support/nested_json.h"

namespace {

using namespace Tandrel::Crosspromo;
using namespace Tandrel::Crosspromo::Internal::API;

// Wraps one placement object in a whole catalogue, so the case passes through both Parse and
// ToPlacement. The size check does not stop the helper, since a fatal assertion needs a void
// function; at(0) then throws on an empty list instead of reading past its end.
CrosspromoPlacement OnePlacement(const std::string& json) {
    const CrosspromoListResponse list = CrosspromoListResponse::Parse(R"({"placements": [)" + json + "]}");
    EXPECT_EQ(list.placements.size(), 1u);
    return list.placements.at(0).ToPlacement();
}

// The type is matched by exact case: "Video" is not "video" and falls back to Native, as a missing
// or null type does. Installed apps may show only in a native placement that is not rewarded, and
// a null "rewarded" counts as false.
TEST(Catalogue, PlacementTypeAndWhetherInstalledAppsMayShow) {
    struct Case {
        std::string json;
        CrosspromoType type;
        bool allowInstalled;
    };
    const std::vector<Case> cases = {
        {R"({"type": "video"})", CrosspromoType::Video, false},
        {R"({"type": "video", "rewarded": true})", CrosspromoType::Video, false},
        {R"({"type": "Video"})", CrosspromoType::Native, true},
        {R"({"type": "native", "rewarded": true})", CrosspromoType::Native, false},
        {R"({"type": "native", "rewarded": false})", CrosspromoType::Native, true},
        {R"({})", CrosspromoType::Native, true},
        {R"({"type": null, "rewarded": null})", CrosspromoType::Native, true},
    };
    for (const Case& c : cases) {
        const CrosspromoPlacement placement = OnePlacement(c.json);
        EXPECT_EQ(placement.Type, c.type) << c.json;
        EXPECT_EQ(placement.AllowInstalled, c.allowInstalled) << c.json;
    }
}

// A non-empty reward text wins over the separate value and currency: "x100y" beside 7 gems gives
// 100 of "unknown". An empty text counts as absent, so the same detail then gives 7 gems. A
// missing currency stays an empty string, not "unknown".
TEST(Catalogue, EveryDetailGetsAReward) {
    struct Case {
        std::string json;
        CrosspromoReward reward;
        int maxImpressions;
    };
    const std::vector<Case> cases = {
        {R"({"id": "a", "reward": "x100y", "reward_value": 7, "reward_currency": "gems"})", {"unknown", 100}, 0},
        {R"({"id": "a", "reward": "50 coins"})", {"unknown", 50}, 0},
        {R"({"id": "a", "reward": "", "reward_value": 7, "reward_currency": "gems"})", {"gems", 7}, 0},
        {R"({"id": "a", "reward_value": 7, "max_impressions": 2})", {"", 7}, 2},
        {R"({"id": "a", "max_impressions": -1})", {"", 0}, -1},
        // No digit at all: nothing to credit.
        {R"({"id": "a", "reward": "free!"})", {"unknown", 0}, 0},
    };
    for (const Case& c : cases) {
        // The detail is nested in a promos array, and OnePlacement adds the placements array
        // around that. The size is asserted before Promos[0] is read.
        const CrosspromoPlacement placement = OnePlacement(R"({"promos": [)" + c.json + "]}");
        ASSERT_EQ(placement.Promos.size(), 1u) << c.json;
        EXPECT_EQ(placement.Promos[0].Reward, c.reward) << c.json;
        EXPECT_EQ(placement.Promos[0].MaxImpressions, c.maxImpressions) << c.json;
    }
}

// The first promo sets the descriptive fields and carries a null and an unknown nested key, which
// must both be tolerated; the second is an empty object, which must still yield an app with empty
// defaults. A null "placements" reads as an empty list.
TEST(Catalogue, AppsTakeEveryFieldAndStartFresh) {
    const CrosspromoListResponse list = CrosspromoListResponse::Parse(R"({
        "promos": [
          {"id": "lexiq", "click_tracker": "https://s/c", "impression_tracker": "https://s/i", "bundle": "com.v.lexiq",
           "scheme": "lexiq://", "name": "Lexiq", "description": "Words", "cta_install": "Get", "cta_play": "Play",
           "icon": "https://s/media/icon_42.png", "video": null, "ecpm": 2.5, "unknown": {"deep": [1, 2]}},
          {}
        ],
        "placements": null
    })");
    // Fatal on purpose: both elements are indexed below.
    ASSERT_EQ(list.promos.size(), 2u);
    EXPECT_TRUE(list.placements.empty());
    const CrosspromoApp app = list.promos[0].ToApp();
    EXPECT_EQ(app.Id, "lexiq");
    EXPECT_EQ(app.ClickTracker, "https://s/c");
    EXPECT_EQ(app.ImpressionTracker, "https://s/i");
    EXPECT_EQ(app.BundleId, "com.v.lexiq");
    EXPECT_EQ(app.SchemeURL, "lexiq://");
    EXPECT_EQ(app.DisplayName, "Lexiq");
    EXPECT_EQ(app.DisplayDescription, "Words");
    EXPECT_EQ(app.DisplayCTAInstall, "Get");
    EXPECT_EQ(app.DisplayCTAPlay, "Play");
    EXPECT_EQ(app.IconURL, "https://s/media/icon_42.png");
    EXPECT_EQ(app.IconFileName(), "icon_42.png");
    EXPECT_EQ(app.VideoURL, "");
    EXPECT_FLOAT_EQ(app.Ecpm, 2.5f);
    // From here on the fields have no key in the JSON. They hold state gathered while running, so
    // a newly converted app must start with them unset.
    EXPECT_FALSE(app.Installed);
    EXPECT_EQ(app.Status, CrosspromoAppStatus::None);
    EXPECT_TRUE(app.LocalIconPath.empty() && app.LocalVideoPath.empty() && app.CurrentPlacement.empty());

    const CrosspromoApp empty = list.promos[1].ToApp();
    EXPECT_TRUE(empty.Id.empty() && empty.IconURL.empty());
    EXPECT_EQ(empty.Ecpm, 0.0f);
}

// Each message names the offending key, so a wrong catalogue can be traced to its field. The
// number cases sit just outside their type: 3000000000 is above 2147483647, the largest 32-bit
// integer, and 1e300 is above the float limit of about 3.4e38. Nesting that is too deep is refused
// even under a key nobody reads.
TEST(Catalogue, ABodyThatIsNoCatalogueIsRefusedWithWhatWasWrong) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "the catalogue is not JSON"},
        {"{\"promos\": [", "the catalogue is not JSON"},
        {R"({"promos": [], "unread": )" + TestSupport::TooDeepArrays() + "}", "the catalogue is not JSON"},
        {"[]", "the catalogue is not a JSON object"},
        {R"({"promos": 3})", "\"promos\" is not an array"},
        {R"({"promos": [1]})", "\"promos\" is not an array of objects"},
        {R"({"promos": [{"ecpm": "high"}]})", "\"ecpm\" is not a number"},
        {R"({"promos": [{"name": 12}]})", "\"name\" is not a string"},
        {R"({"placements": [{"rewarded": "yes"}]})", "\"rewarded\" is not a boolean"},
        {R"({"placements": [{"promos": [{"max_impressions": 2.5}]}]})", "\"max_impressions\" is not a 32-bit integer"},
        {R"({"placements": [{"promos": [{"reward_value": 3000000000}]}]})", "\"reward_value\" is not a 32-bit integer"},
        {R"({"placements": [{"promos": [{"reward": "99999999999"}]}]})",
         "\"reward\" is not a reward a 32-bit integer holds"},
        {R"({"promos": [{"ecpm": 1e300}]})", "\"ecpm\" is not a number a float holds"},
    };
    for (const auto& [body, message] : cases) {
        try {
            const CrosspromoListResponse list = CrosspromoListResponse::Parse(body);
            // The conversion runs too, because a body may pass Parse and be refused only when its
            // placements are converted. The result is dropped; what counts is whether it throws.
            // Reaching the next line means that neither stage objected.
            for (const CrosspromoPlacementResponse& placement : list.placements) placement.ToPlacement();
            ADD_FAILURE() << "accepted: " << body;
        } catch (const CatalogueFormatError& error) {
            // The expected message is a std::string, so this compares text and not pointers. An
            // exception of another type is not caught here and fails the test.
            EXPECT_EQ(error.what(), message) << body;
        }
    }
}

// An eCPM of zero or below beats the minimum whatever it is, as 0 over 1000 shows. A positive one
// must be strictly greater: 2.6 beats 2.5, but 2.5 against 2.5 does not.
TEST(Catalogue, EcpmComparisons) {
    struct Case {
        float ecpm;
        float minimum;
        bool better;
    };
    const std::vector<Case> cases = {{0.0f, 1000.0f, true}, {-1.0f, 5.0f, true}, {2.5f, 2.5f, false},
                                     {2.6f, 2.5f, true},    {2.0f, 3.0f, false}, {0.5f, 0.0f, true}};
    for (const Case& c : cases) {
        CrosspromoApp app;
        app.Ecpm = c.ecpm;
        EXPECT_EQ(app.HasBetterEcpm(c.minimum), c.better) << c.ecpm << " over " << c.minimum;
    }
}

TEST(Catalogue, MediaOfATypeAndTheirFileNames) {
    CrosspromoApp app;
    app.IconURL = "https://host/media/icon_42.png";
    EXPECT_TRUE(app.IsCompatibleWithType(CrosspromoType::Native));
    EXPECT_FALSE(app.IsCompatibleWithType(CrosspromoType::Video));
    // A value outside the named types must give false, not fall through to one of the known media.
    EXPECT_FALSE(app.IsCompatibleWithType(static_cast<CrosspromoType>(7)));

    const std::vector<std::pair<std::string, std::string>> names = {
        {"https://host/media/icon_42.png", "icon_42.png"},
        {"https://host/media/", ""},
        {"", ""},
        {"plain.mp4", "plain.mp4"},
        {"https://host/v.mp4?size=small", "v.mp4?size=small"},
    };
    // The name is what follows the last slash, or the whole text when there is none. A URL ending
    // in a slash gives an empty name, and a query stays part of the name.
    for (const auto& [url, name] : names) EXPECT_EQ(CrosspromoApp::ExtractFileNameFromURL(url), name) << url;
}

// No value and a reward of zero are different answers: "b" is listed and gives an empty reward of
// 0, while "c" is not listed and gives nothing. Until Rewarded is set, even a listed app gives
// nothing. With "a" listed twice, the first entry wins, so 10 and not 99.
TEST(Catalogue, RewardOfAnAppInAPlacement) {
    CrosspromoPlacement placement;
    placement.Promos = {{"a", 0, {"coins", 10}}, {"b", 0, {"", 0}}, {"a", 0, {"coins", 99}}};
    EXPECT_EQ(placement.GetRewardForAppId("a"), std::nullopt) << "not rewarded";
    placement.Rewarded = true;
    EXPECT_EQ(placement.GetRewardForAppId("a"), (CrosspromoReward{"coins", 10}));
    EXPECT_EQ(placement.GetRewardForAppId("b"), (CrosspromoReward{"", 0}));
    EXPECT_EQ(placement.GetRewardForAppId("c"), std::nullopt);
    placement.Promos.clear();
    EXPECT_EQ(placement.GetRewardForAppId("a"), std::nullopt);
}

}  // namespace
