/*
 * Chooses the keyboard rows by language code, and for Spanish by the full locale code too, so
 * "es_MX" gets the Ñ row. The returned reference stays valid, as the layouts are namespace-scope
 * constants.
 */
#include "rules/models/keyboard_layouts.h"

#include "rules/models/latin_american_spanish.h"

namespace Vantle::Models {

const KeyboardLayout& LayoutForLocale(const Locale& locale) {
    const std::string& language = locale.languageCode();
    if (language == "fr") return AZERTYLayout;
    if (language == "de") return GERMAN_QWERTZLayout;
    if (language == "tr") return TURKISH_QLayout;
    if (language == "ru") return RUSSIAN_JCUKENLayout;
    if (language == "es" && IsLatinAmericanSpanish(locale.Code())) return LATINAMERICA_SPANISH_QWERTYLayout;
    return QWERTYLayout;
}

}  // namespace Vantle::Models
