/*
 * Answers the framework's native calls on a desktop. The cloud and store page operations end in
 * NotSupported, which logs one line, and return a neutral value where one is expected. Only
 * HasInstalledApp and Share ask NativeBridge to act, and Share falls back to the same log line
 * when the bridge returns false. Nothing is remembered between calls, so a value given to a
 * kor_ckv_ setter is not returned by the matching getter.
 */
#include "services/native/wrapper.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/base/log.h"
#include "platform/sdk/native_bridge.h"

namespace Korvane::NativeServices::Wrappers {

namespace {

using Platform::Sdk::NativeBridge;

// Operation and detail are joined with nothing between them, so a detail brings its own leading
// space: "GetBool" with " for key: lives" ends the line as "not supported: GetBool for key:
// lives".
void NotSupported(std::string_view family, std::string_view operation, std::string_view detail = {}) {
    Platform::Log::Info("[Korvane][" + std::string(family) + "] " + NativeBridge::Shared().PlatformName() +
                        " not supported: " + std::string(operation) + std::string(detail));
}

// Without a key, for the operations that concern the whole store.
void CloudNotSupported(std::string_view operation) { NotSupported("CKV", operation); }
void CloudNotSupported(std::string_view operation, std::string_view key) {
    NotSupported("CKV", operation, " for key: " + std::string(key));
}
void StoreNotSupported(std::string_view operation, std::string_view productID) {
    NotSupported("IAS", operation, " for productID: " + std::string(productID));
}

// The address a file manager or browser opens the file with.
std::string FileAddress(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return "file://" + (error ? file : absolute).string();
}

}  // namespace

bool Wrapper::kor_ckv_Synchronize() {
    CloudNotSupported("Synchronize");
    return false;
}

void Wrapper::kor_ckv_Reset() { CloudNotSupported("Reset"); }

// The four callbacks are neither kept nor called, so no update list of CloudKVStorage is raised
// from here.
void Wrapper::kor_ckv_RegisterUpdateCallbacks(kor_ckv_BoolCallback, kor_ckv_IntCallback, kor_ckv_FloatCallback,
                                              kor_ckv_StringCallback) {
    CloudNotSupported("RegisterUpdateCallbacks");
}

bool Wrapper::kor_ckv_GetBool(std::string_view key) {
    CloudNotSupported("GetBool", key);
    return false;
}

std::int32_t Wrapper::kor_ckv_GetInteger(std::string_view key) {
    CloudNotSupported("GetInteger", key);
    return 0;
}

float Wrapper::kor_ckv_GetFloat(std::string_view key) {
    CloudNotSupported("GetFloat", key);
    return 0.0F;
}

const char* Wrapper::kor_ckv_GetString(std::string_view key) {
    CloudNotSupported("GetString", key);
    // A null pointer rather than empty text, which CloudKVStorage::GetString turns into "none".
    return nullptr;
}

// The setters leave the value unnamed because it is dropped; only the key reaches the log.
void Wrapper::kor_ckv_SetBool(bool, std::string_view key) { CloudNotSupported("SetBool", key); }
void Wrapper::kor_ckv_SetInteger(std::int32_t, std::string_view key) { CloudNotSupported("SetInteger", key); }
void Wrapper::kor_ckv_SetFloat(float, std::string_view key) { CloudNotSupported("SetFloat", key); }
void Wrapper::kor_ckv_SetString(std::string_view, std::string_view key) { CloudNotSupported("SetString", key); }

void Wrapper::kor_ias_DisplayProductPageWithinApp(std::string_view productID) {
    StoreNotSupported("DisplayProductPageWithinApp", productID);
}

bool Wrapper::kor_ias_DisplayProductPageOutsideApp(std::string_view productID) {
    StoreNotSupported("DisplayProductPageOutsideApp", productID);
    return false;
}

bool Wrapper::kor_ias_HasInstalledApp(std::string_view appScheme) { return NativeBridge::Shared().HasInstalledApp(appScheme); }

void Wrapper::kor_ias_RequestReview(std::string_view productID, std::string_view, std::string_view, std::string_view,
                                    std::string_view) {
    StoreNotSupported("RequestReview", productID);
}

bool Wrapper::kor_ias_DisplayProductReviewPage(std::string_view productID) {
    StoreNotSupported("DisplayProductReviewPage", productID);
    return false;
}

void Wrapper::kor_dlg_Share(std::string_view message, std::string_view filepath) {
    std::string text(message);
    std::error_code error;
    // An empty path, a missing file or a directory leaves the message to be shared alone. The
    // error code makes a failed check count as false instead of throwing.
    if (!filepath.empty() && std::filesystem::is_regular_file(filepath, error)) {
        if (!text.empty()) text += '\n';
        text += FileAddress(filepath);
    }
    // A refusal by the bridge is only logged, since the caller gets no result.
    if (!NativeBridge::Shared().ShareText(text)) NotSupported("DLG", "Share");
}

bool Wrapper::kor_dlg_SaveFileToGallery(std::string_view filepath) {
    NotSupported("DLG", "SaveFileToGallery", " with filepath: " + std::string(filepath));
    return false;
}

}  // namespace Korvane::NativeServices::Wrappers
