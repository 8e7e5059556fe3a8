/*
 * Joins the cloud key-value interface to the native wrapper in both directions. Reads and writes
 * go straight down to the wrapper, while updates come back through four Forward functions, which
 * turn C strings into std::string and raise the list for their value type. Startup must run, or
 * RegisterUpdateCallbacks be called, before the wrapper knows these functions.
 */
#include "services/native/cloud_kv_storage.h"

#include "services/native/wrapper.h"

namespace Korvane::NativeServices {

namespace {

using Wrappers::Wrapper;

// Building a std::string from a null pointer is undefined behaviour, so null becomes empty text.
std::string KeyText(const char* key) { return key != nullptr ? std::string(key) : std::string(); }

// The wrapper takes bare function pointers with no context argument, which is why the forwarders
// are free functions and the lists they raise are static.
void ForwardBool(bool value, const char* key) {
    if (CloudKVStorage::OnBoolKeyUpdated.HasSubscribers()) CloudKVStorage::OnBoolKeyUpdated.Invoke(value, KeyText(key));
}

void ForwardInt(std::int32_t value, const char* key) {
    if (CloudKVStorage::OnIntKeyUpdated.HasSubscribers()) CloudKVStorage::OnIntKeyUpdated.Invoke(value, KeyText(key));
}

void ForwardFloat(float value, const char* key) {
    if (CloudKVStorage::OnFloatKeyUpdated.HasSubscribers()) CloudKVStorage::OnFloatKeyUpdated.Invoke(value, KeyText(key));
}

void ForwardString(const char* value, const char* key) {
    if (CloudKVStorage::OnStringKeyUpdated.HasSubscribers()) {
        CloudKVStorage::OnStringKeyUpdated.Invoke(KeyText(value), KeyText(key));
    }
}

}  // namespace

void CloudKVStorage::Startup() {
    // Registered first, so that a change reported during the synchronisation finds its callback in
    // place. The result of Synchronize is dropped here.
    RegisterUpdateCallbacks();
    Synchronize();
}

bool CloudKVStorage::Synchronize() { return Wrapper::kor_ckv_Synchronize(); }
void CloudKVStorage::Reset() { Wrapper::kor_ckv_Reset(); }

void CloudKVStorage::RegisterUpdateCallbacks() {
    Wrapper::kor_ckv_RegisterUpdateCallbacks(&ForwardBool, &ForwardInt, &ForwardFloat, &ForwardString);
}

// Unlike GetString, these three reads cannot say "none": the wrapper's false or 0 for an
// unsupported store looks like a stored value.
bool CloudKVStorage::GetBool(std::string_view key) { return Wrapper::kor_ckv_GetBool(key); }
std::int32_t CloudKVStorage::GetInteger(std::string_view key) { return Wrapper::kor_ckv_GetInteger(key); }
float CloudKVStorage::GetFloat(std::string_view key) { return Wrapper::kor_ckv_GetFloat(key); }

std::optional<std::string> CloudKVStorage::GetString(std::string_view key) {
    // The wrapper's pointer holds only until its next call, so the text is copied at once.
    const char* text = Wrapper::kor_ckv_GetString(key);
    if (text == nullptr) return std::nullopt;
    return std::string(text);
}

void CloudKVStorage::SetBool(bool value, std::string_view key) { Wrapper::kor_ckv_SetBool(value, key); }
void CloudKVStorage::SetInteger(std::int32_t value, std::string_view key) { Wrapper::kor_ckv_SetInteger(value, key); }
void CloudKVStorage::SetFloat(float value, std::string_view key) { Wrapper::kor_ckv_SetFloat(value, key); }
// Value first, then key: both are string views, so swapped arguments would still compile.
void CloudKVStorage::SetString(std::string_view value, std::string_view key) { Wrapper::kor_ckv_SetString(value, key); }

}  // namespace Korvane::NativeServices
