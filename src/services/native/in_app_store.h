// The store's product and review pages and the check for another installed app, straight
// through the native bridge.
#pragma once

#include <string_view>

namespace Korvane::NativeServices {

class InAppStore {
public:
    InAppStore() = delete;

    static void DisplayProductPageWithinApp(std::string_view productID);
    // True when the page was opened.
    static bool DisplayProductPageOutsideApp(std::string_view productID);
    static bool HasInstalledApp(std::string_view appScheme);
    static void RequestReview(std::string_view productID, std::string_view title, std::string_view message,
                              std::string_view cancelLabel, std::string_view reviewLabel);
    // True when the page was opened.
    static bool DisplayProductReviewPage(std::string_view productID);
};

}  // namespace Korvane::NativeServices
