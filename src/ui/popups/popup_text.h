// Localised texts with a number in them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantle::UI {

// `format` with every "{0}" replaced by `value` in decimal.
std::u16string FillNumber(std::u16string format, std::int64_t value);
// The localised text of `key` with its "{0}" filled with `value`.
std::u16string LocalizedWithNumber(std::string_view key, std::int64_t value);

}  // namespace Vantle::UI
