/*
 * Holds each currency's balance under its own key in the preference store and changes it by
 * reading, adding and writing back. Reads go through GetCurrency, which stores the initial amount
 * the first time, so even a query such as HasEnough may write. Credit and Debit save the new
 * balance first and then report the change to analytics.
 */
#include "game/data/player_wallet.h"

#include "game/data/constants.h"
#include "game/data/saturating.h"
#include "platform/store/preferences.h"
#include "services/analytics/analytics.h"

namespace Vantle::Data {
namespace {

Platform::PreferenceStore& Store() { return Platform::PreferenceStore::Shared(); }

std::int32_t InitialAmount(Currency currency) {
    return currency == Currency::Coin ? Appendix::Constants::CoinInitialAmount
                                      : Appendix::Constants::HintJokersInitialAmount;
}

}  // namespace

std::string PlayerWallet::GetCurrencyKey(Currency currency) {
    return "assets.currency." + std::string(CurrencyName(currency));
}

std::int32_t PlayerWallet::GetCurrency(Currency currency, std::int32_t defaultValue) {
    const std::string key = GetCurrencyKey(currency);
    // Once this has stored the initial amount, the read below finds it, so a first call returns
    // that amount and not defaultValue.
    if (!Store().Has(key)) SetCurrency(InitialAmount(currency), currency);
    return Store().GetInt(key, defaultValue);
}

void PlayerWallet::SetCurrency(std::int32_t amount, Currency currency) {
    Store().SetInt(GetCurrencyKey(currency), amount);
    Store().Save();
}

std::int32_t PlayerWallet::GetAmount(Currency currency) { return GetCurrency(currency, 0); }

bool PlayerWallet::HasEnough(std::int32_t amount, Currency currency) { return GetAmount(currency) >= amount; }

void PlayerWallet::Credit(std::int32_t credit, Currency currency) {
    SetCurrency(SaturatingAdd(GetAmount(currency), credit), currency);
    Korvane::Services::Analytics::TrackEarnVirtualCurrency(CurrencyAnalyticsIdentifier(currency), credit);
}

bool PlayerWallet::Debit(std::int32_t debit, Currency currency, std::optional<std::string_view> itemID) {
    const std::int32_t balance = GetAmount(currency);
    if (balance < debit) return false;
    // Widened to 64 bits before the sign changes, since the lowest 32-bit value has no 32-bit
    // negative. With a balance of 60, a debit of 25 stores 35.
    SetCurrency(SaturatingAdd(balance, -std::int64_t{debit}), currency);
    Korvane::Services::Analytics::TrackSpendVirtualCurrency(CurrencyAnalyticsIdentifier(currency), debit, itemID);
    return true;
}

}  // namespace Vantle::Data
