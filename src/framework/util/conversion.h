// Culture-invariant number conversions, so stored numbers read back the same on every device
// whatever its number format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/color.h"

namespace Korvane::Core::Utilities {

class Conversion {
public:
    // Round-trip text with 17 significant digits, '.' as decimal separator and the exponent form
    // where that precision calls for it ("0.10000000000000001", "1E+20", "NaN", "-Infinity").
    static std::string DoubleToString(double value);
    // None for an empty text; otherwise the invariant parse (',' accepted as a thousands separator
    // in the integral part). Text that is not a number is logged as an error and gives none.
    static std::optional<double> StringToDouble(std::string_view value);
    // Eight hexadecimal digits RRGGBBAA (upper case, no '#'); channels are clamped to 0..1.
    static std::string ColorToHexadecimal(const Platform::Color& color);
    // The colour of an HTML colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name
    // ("red", "teal", ...); none when it is neither.
    static std::optional<Platform::Color> HexadecimalToColor(std::string_view hex);
};

}  // namespace Korvane::Core::Utilities
