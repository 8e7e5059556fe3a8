// The store-review flow as the game uses it: prepare a review, then launch it with the prepared
// handle; both complete in a later frame on the main thread. A desktop has no in-app review
// sheet, so launching opens the store's page of the game, and succeeds when that page opened.
#pragma once

#include <functional>
#include <optional>

namespace Vantle::Controllers {

// A prepared review flow; one launch consumes it.
struct ReviewInfo {};

class ReviewManager {
public:
    using RequestCompletion = std::function<void(std::optional<ReviewInfo> info)>;
    using LaunchCompletion = std::function<void(bool succeeded)>;

    // Prepares a flow; none when it could not be prepared.
    void RequestReviewFlow(RequestCompletion onComplete);
    void LaunchReviewFlow(const ReviewInfo& info, LaunchCompletion onComplete);
};

}  // namespace Vantle::Controllers
