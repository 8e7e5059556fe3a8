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
};

}  // namespace Korvane::Utilities
