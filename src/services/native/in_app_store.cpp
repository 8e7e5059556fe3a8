/*
 * Passes each store request unchanged to the native wrapper, which on a desktop only logs the page
 * and review requests.
 */
#include "services/native/in_app_store.h"

#include "services/native/wrapper.h"

namespace Korvane::NativeServices {

using Wrappers::Wrapper;

void InAppStore::DisplayProductPageWithinApp(std::string_view productID) { Wrapper::kor_ias_DisplayProductPageWithinApp(productID); }

bool InAppStore::DisplayProductPageOutsideApp(std::string_view productID) {
    return Wrapper::kor_ias_DisplayProductPageOutsideApp(productID);
}

// The one question here that can be answered true: the wrapper asks the platform bridge, whereas
// both page calls return false.
bool InAppStore::HasInstalledApp(std::string_view appScheme) { return Wrapper::kor_ias_HasInstalledApp(appScheme); }

void InAppStore::RequestReview(std::string_view productID, std::string_view title, std::string_view message,
                               std::string_view cancelLabel, std::string_view reviewLabel) {
    // All five arguments have the same type, so only their order keeps the labels apart.
    Wrapper::kor_ias_RequestReview(productID, title, message, cancelLabel, reviewLabel);
}

bool InAppStore::DisplayProductReviewPage(std::string_view productID) { return Wrapper::kor_ias_DisplayProductReviewPage(productID); }

}  // namespace Korvane::NativeServices
