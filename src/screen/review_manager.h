// The store-review flow as the game uses it: prepare a review, then launch it with the prepared
// handle; both complete in a later frame on the main thread. A desktop has no in-app review
// sheet: preparing gives no handle and a launch fails, and the game asks with its own rating
// popup instead.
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

    // Whether the platform shows an in-app review sheet (false on a desktop).
    static bool HasInAppReview() { return false; }

    // Prepares a flow; none when it could not be prepared.
    void RequestReviewFlow(RequestCompletion onComplete);
    void LaunchReviewFlow(const ReviewInfo& info, LaunchCompletion onComplete);
};

}  // namespace Vantle::Controllers
