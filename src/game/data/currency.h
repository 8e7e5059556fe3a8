// The player's currencies: coins, earned for answers and rewards and spent on letter jokers, and
// hint jokers, each paying for one letter joker instead of coins.
#pragma once

#include <cstdint>
#include <string_view>

namespace Vantle::Data {

enum class Currency : std::int32_t { Coin = 0, HintJoker = 1 };

// The enumerator's name as written ("Coin", "HintJoker"): part of the stored key.
constexpr std::string_view CurrencyName(Currency currency) {
    return currency == Currency::HintJoker ? "HintJoker" : "Coin";
}

// The name in lower case ("coin", "hintjoker"), as analytics reports it.
constexpr std::string_view CurrencyAnalyticsIdentifier(Currency currency) {
    return currency == Currency::HintJoker ? "hintjoker" : "coin";
}

}  // namespace Vantle::Data
