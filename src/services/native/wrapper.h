// The one bridge from the framework's native services to the platform's own features. The
// families are the cloud key-value store (kor_ckv_), the in-app store (kor_ias_) and dialogs
// (kor_dlg_). On a desktop, features the platform lacks log that they are not supported on it
// and answer false, 0 or none.
#pragma once

#include <cstdint>
#include <string_view>

namespace Korvane::NativeServices::Wrappers {

using kor_ckv_BoolCallback = void (*)(bool value, const char* key);
using kor_ckv_IntCallback = void (*)(std::int32_t value, const char* key);
using kor_ckv_FloatCallback = void (*)(float value, const char* key);
using kor_ckv_StringCallback = void (*)(const char* value, const char* key);

class Wrapper {
public:
    Wrapper() = delete;

    static bool kor_ckv_Synchronize();
    static void kor_ckv_Reset();
    static void kor_ckv_RegisterUpdateCallbacks(kor_ckv_BoolCallback boolCB, kor_ckv_IntCallback intCB,
                                                kor_ckv_FloatCallback floatCB, kor_ckv_StringCallback stringCB);
    static bool kor_ckv_GetBool(std::string_view key);
    static std::int32_t kor_ckv_GetInteger(std::string_view key);
    static float kor_ckv_GetFloat(std::string_view key);
    // The native text, nullptr for none; valid until the next call.
    static const char* kor_ckv_GetString(std::string_view key);
    static void kor_ckv_SetBool(bool value, std::string_view key);
    static void kor_ckv_SetInteger(std::int32_t value, std::string_view key);
    static void kor_ckv_SetFloat(float value, std::string_view key);
    static void kor_ckv_SetString(std::string_view value, std::string_view key);

    static void kor_ias_DisplayProductPageWithinApp(std::string_view productID);
    static bool kor_ias_DisplayProductPageOutsideApp(std::string_view productID);
    // Whether the app with this package name is installed; logs nothing.
    static bool kor_ias_HasInstalledApp(std::string_view appScheme);
    static void kor_ias_RequestReview(std::string_view productID, std::string_view title, std::string_view message,
                                      std::string_view cancelLabel, std::string_view reviewLabel);
    static bool kor_ias_DisplayProductReviewPage(std::string_view productID);

    // Shares the message as text (with an existing file, followed by the file's address).
    static void kor_dlg_Share(std::string_view message, std::string_view filepath);
    static bool kor_dlg_SaveFileToGallery(std::string_view filepath);
};

}  // namespace Korvane::NativeServices::Wrappers
