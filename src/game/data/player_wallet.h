// The player's balances of coins and hint jokers, kept in the preference store and saved at every
// change. A balance that was never stored starts at its initial amount (60 coins, 0 hint jokers).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/currency.h"

namespace Vantle::Data {

class PlayerWallet {
public:
    PlayerWallet() = delete;

    // "assets.currency." followed by the currency's name ("assets.currency.Coin").
    static std::string GetCurrencyKey(Currency currency);
    // The stored balance; a balance never stored is first stored at its initial amount.
    static std::int32_t GetCurrency(Currency currency, std::int32_t defaultValue);
    static void SetCurrency(std::int32_t amount, Currency currency);
    static std::int32_t GetAmount(Currency currency);
    static bool HasEnough(std::int32_t amount, Currency currency);
    // Adds `credit` (the balance stops at the 32-bit range) and reports the earning.
    static void Credit(std::int32_t credit, Currency currency);
    // False, changing nothing, when the balance is below `debit`; otherwise takes it, reports the
    // spending for `itemID` and answers true.
    static bool Debit(std::int32_t debit, Currency currency, std::optional<std::string_view> itemID);
};

}  // namespace Vantle::Data
