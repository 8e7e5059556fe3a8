/*
 * Puts decimal numbers into UTF-16 texts, either a given format or one looked up by its key.
 */
#include "ui/popups/popup_text.h"

#include "framework/localisation/localizer.h"
#include "platform/base/text.h"

namespace Vantle::UI {

std::u16string FillNumber(std::u16string format, std::int64_t value) {
    static constexpr std::u16string_view placeholder = u"{0}";
    const std::u16string number = Platform::Text::ToUtf16(std::to_string(value));
    // The search resumes behind the inserted digits: "{0}/{0}" with 12 becomes "12/{0}", then
    // "12/12".
    for (auto at = format.find(placeholder); at != std::u16string::npos; at = format.find(placeholder, at + number.size())) {
        format.replace(at, placeholder.size(), number);
    }
    return format;
}

std::u16string LocalizedWithNumber(std::string_view key, std::int64_t value) {
    return FillNumber(Korvane::Core::Localization::Localizer::String(key), value);
}

}  // namespace Vantle::UI
