#include "screen/review_manager.h"

#include <utility>

#include "build_settings.h"
#include "framework/util/main_thread_dispatcher.h"
#include "framework/util/toolkit.h"

namespace Vantle::Controllers {

namespace {

// The flow's completions come later, as the store SDK's do, so callers never see them re-enter.
void Later(std::function<void()> action) {
    if (auto* dispatcher = Korvane::Core::Utilities::MainThreadDispatcher::Instance()) {
        dispatcher->Enqueue(std::move(action));
    }
}

}  // namespace

void ReviewManager::RequestReviewFlow(RequestCompletion onComplete) {
    Later([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(ReviewInfo{});
    });
}

void ReviewManager::LaunchReviewFlow(const ReviewInfo& /*info*/, LaunchCompletion onComplete) {
    Later([onComplete = std::move(onComplete)] {
        const bool opened = Korvane::Utilities::Toolkit::OpenRatings({}, BuildSettings::AppIdentifier);
        if (onComplete) onComplete(opened);
    });
}

}  // namespace Vantle::Controllers
