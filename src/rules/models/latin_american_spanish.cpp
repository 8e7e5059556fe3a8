/*
 * Matches a locale code against the list after upper-casing both sides with the invariant culture.
 * Under Turkish casing "es_ni" would become "ES_Nİ" and miss "ES_NI", so the game culture must not
 * be used.
 */
#include "rules/models/latin_american_spanish.h"

#include <algorithm>

#include "platform/base/text.h"

namespace Vantle::Models {

bool IsLatinAmericanSpanish(std::string_view localeCode) {
    const auto& invariant = Platform::Text::Culture::Invariant();
    const std::u16string wanted = invariant.ToUpper(Platform::Text::ToUtf16(localeCode));
    return std::any_of(LatinAmericanSpanish_LocaleCodes.begin(), LatinAmericanSpanish_LocaleCodes.end(),
                       [&](std::string_view code) {
                           return invariant.ToUpper(Platform::Text::ToUtf16(code)) == wanted;
                       });
}

}  // namespace Vantle::Models
