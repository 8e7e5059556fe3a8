// The player's consent to personalised ads, as the ad package takes it. The same names and
// numbers as the game's own consent, so the game converts by value.
#pragma once

#include <cstdint>

namespace Tandrel::Advertise {

enum class Consent : std::int32_t { Unknown = 0, Disagree = 1, Agree = 2 };

}  // namespace Tandrel::Advertise
