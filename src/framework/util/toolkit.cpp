#include "framework/util/toolkit.h"

namespace Korvane::Utilities {

std::optional<Platform::Text::Culture> Toolkit::GetCultureInfoFromSystemLanguageName(std::string_view language) {
    for (Platform::Text::Culture& culture : Platform::Text::Culture::KnownCultures()) {
        if (culture.EnglishName() == language) return std::move(culture);
    }
    return std::nullopt;
}

}  // namespace Korvane::Utilities
