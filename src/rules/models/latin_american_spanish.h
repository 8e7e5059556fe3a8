// The locale codes whose Spanish is the Latin-American variant (its own interface strings, its own
// keyboard layout and its own plural rule).
#pragma once

#include <array>
#include <string_view>

namespace Vantle::Models {

inline constexpr std::array<std::string_view, 17> LatinAmericanSpanish_LocaleCodes{
    "es_MX", "es_US", "es_AR", "es_BO", "es_CL", "es_CO", "es_CR", "es_PE", "es_EC",
    "es_SV", "es_UY", "es_GT", "es_HN", "es_NI", "es_PA", "es_PY", "es_VE"};

// Whether localeCode ("es_AR", "ES_ar", ...) is one of the codes above, ignoring letter case.
bool IsLatinAmericanSpanish(std::string_view localeCode);

}  // namespace Vantle::Models
