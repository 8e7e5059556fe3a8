// The player's answer to a consent question. Stored by number, so the values are fixed; the consent
// service and the ads facade speak the same three numbers.
#pragma once

#include <cstdint>

namespace Korvane::Core::Storage {

enum class Consent : std::int32_t { Unknown = 0, Disagree = 1, Agree = 2 };

}  // namespace Korvane::Core::Storage
