#include "screen/review_manager.h"

#include <utility>

#include "framework/util/main_thread_dispatcher.h"

namespace Vantle::Controllers {

namespace {

// The flow's completions come later, as the store SDK's do, so callers never see them re-enter.
void Later(std::function<void()> action) {
    if (auto* dispatcher = Korvane::Core::Utilities::MainThreadDispatcher::Instance()) {
        dispatcher->Enqueue(std::move(action));
    }
}

}  // namespace

// The desktop's answers: no sheet to prepare, none to launch.
void ReviewManager::RequestReviewFlow(RequestCompletion onComplete) {
    Later([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(std::nullopt);
    });
}

void ReviewManager::LaunchReviewFlow(const ReviewInfo& /*info*/, LaunchCompletion onComplete) {
    Later([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(false);
    });
}

}  // namespace Vantle::Controllers
