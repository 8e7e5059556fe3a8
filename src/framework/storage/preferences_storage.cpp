/*
 * Passes each call on to the one shared preference store and keeps no state of its own, so all
 * instances see the same entries. Ints, floats and texts go through unchanged, while bools and
 * doubles are converted on the way in and out. Both directions of a conversion must change
 * together, or values already stored would be misread.
 */
#include "framework/storage/preferences_storage.h"

#include "framework/util/conversion.h"
#include "platform/store/preferences.h"

namespace Korvane::Core::Storage {

namespace {

Platform::PreferenceStore& Store() { return Platform::PreferenceStore::Shared(); }

}  // namespace

void PreferencesStorage::Save() { Store().Save(); }

bool PreferencesStorage::Has(std::string_view key) const { return Store().Has(key); }

void PreferencesStorage::Delete(std::string_view key) { Store().Delete(key); }

void PreferencesStorage::DeleteAll() { Store().DeleteAll(); }

std::int32_t PreferencesStorage::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Store().GetInt(key, defaultValue);
}

void PreferencesStorage::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }

float PreferencesStorage::GetFloat(std::string_view key, float defaultValue) const {
    return Store().GetFloat(key, defaultValue);
}

void PreferencesStorage::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

double PreferencesStorage::GetDouble(std::string_view key, double defaultValue) const {
    // The default travels as text too, so an absent entry is parsed back just like a stored one.
    const std::string text = Store().GetString(key, Utilities::Conversion::DoubleToString(defaultValue));
    return Utilities::Conversion::StringToDouble(text).value_or(defaultValue);
}

void PreferencesStorage::SetDouble(std::string_view key, double value) {
    Store().SetString(key, Utilities::Conversion::DoubleToString(value));
}

bool PreferencesStorage::GetBool(std::string_view key, bool defaultValue) const {
    // The default becomes 1 or 0 so that an absent entry meets the same test; a stored 2 reads as
    // true, -1 as false.
    return Store().GetInt(key, defaultValue ? 1 : 0) > 0;
}

void PreferencesStorage::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

std::string PreferencesStorage::GetString(std::string_view key, std::string_view defaultValue) const {
    return Store().GetString(key, defaultValue);
}

void PreferencesStorage::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

}  // namespace Korvane::Core::Storage
