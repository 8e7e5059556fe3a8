// The catalogue file as it is published: records read field by field by name. A missing or null
// field takes its default (empty text, 0, false, empty list); fields not listed are ignored. A
// body that is not such a file throws CatalogueFormatError, naming what could not be read.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/crosspromo_app.h"
#include "crosspromo/crosspromo_placement.h"

namespace Tandrel::Crosspromo::Internal::API {

class CatalogueFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CrosspromoPlacementDetailResponse {
    std::string id;
    std::int32_t max_impressions = 0;
    std::string reward_currency;
    std::string reward;
    std::int32_t reward_value = 0;

    // A "reward" text, when given, wins: its digits make the value and the currency is "unknown".
    CrosspromoPlacementDetail ToDetail() const;
};

struct CrosspromoPlacementResponse {
    std::string id;
    std::string type;
    bool rewarded = false;
    std::vector<CrosspromoPlacementDetailResponse> promos;

    // Only the exact type "video" makes a video placement; installed apps are allowed exactly on
    // native placements that pay no reward.
    CrosspromoPlacement ToPlacement() const;
};

struct CrosspromoAppResponse {
    std::string id;
    std::string click_tracker;
    std::string impression_tracker;
    std::string bundle;
    std::string scheme;
    std::string name;
    std::string description;
    std::string cta_install;
    std::string cta_play;
    std::string icon;
    std::string video;
    float ecpm = 0.0f;

    // A new app: not installed, status None, no local media, no placement.
    CrosspromoApp ToApp() const;
};

struct CrosspromoListResponse {
    std::vector<CrosspromoPlacementResponse> placements;
    std::vector<CrosspromoAppResponse> promos;

    // Throws CatalogueFormatError for a body that is not a JSON object of this form.
    static CrosspromoListResponse Parse(std::string_view body);
};

// The integer formed by the digits of `text` (every other character dropped): "x100y" gives 100,
// a text without digits 0. Throws CatalogueFormatError when the digits exceed a 32-bit integer.
std::int32_t DigitsValue(std::string_view text);

}  // namespace Tandrel::Crosspromo::Internal::API
