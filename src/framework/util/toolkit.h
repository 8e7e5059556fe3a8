// Store helpers of the framework (the game itself calls neither).
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/text.h"

namespace Korvane::Utilities {

class Toolkit {
public:
    // The first known culture whose English name is exactly language ("French"), or none.
    static std::optional<Platform::Text::Culture> GetCultureInfoFromSystemLanguageName(std::string_view language);
    // Opens the store's web page of the app packageName in the browser; false when it could not.
    // appStoreID names the app in the other platform's store and plays no part here.
    static bool OpenRatings(std::string_view appStoreID, std::string_view packageName);
};

}  // namespace Korvane::Utilities
