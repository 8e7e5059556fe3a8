/*
 * Finds a culture by exact, case-sensitive English name, and opens a store page by building its
 * web address for the native bridge.
 */
#include "framework/util/toolkit.h"

#include <string>

#include "build_settings.h"
#include "platform/base/url_encoding.h"
#include "platform/sdk/native_bridge.h"

namespace Korvane::Utilities {

std::optional<Platform::Text::Culture> Toolkit::GetCultureInfoFromSystemLanguageName(std::string_view language) {
    for (Platform::Text::Culture& culture : Platform::Text::Culture::KnownCultures()) {
        if (culture.EnglishName() == language) return std::move(culture);
    }
    return std::nullopt;
}

bool Toolkit::OpenRatings(std::string_view /*appStoreID*/, std::string_view packageName) {
    // Encoding the package name keeps characters such as '&' or '#' from ending the id parameter
    // early.
    const std::string url = std::string(BuildSettings::AppStoreWebURL) + "/store/apps/details?id=" +
                            Platform::Url::PercentEncode(packageName);
    return Platform::Sdk::NativeBridge::Shared().OpenURL(url);
}

}  // namespace Korvane::Utilities
