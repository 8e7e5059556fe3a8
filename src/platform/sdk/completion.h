// The stand-in SDKs answer asynchronous calls the way the real ones do: never inside the call,
// always later, on the main thread.
#pragma once

#include <functional>
#include <memory>

namespace Platform::Sdk {

// Expires with the SDK that owns it, so that a completion never reaches an SDK replaced or
// destroyed in the meantime.
class CompletionOwner {
public:
    std::weak_ptr<const void> Token() const { return alive_; }

private:
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

// Runs `completion` in the next frame of the current engine (at once when no engine runs, as a
// tool without a frame loop needs), unless `owner` is gone by then.
void CompleteInNextFrame(const CompletionOwner& owner, std::function<void()> completion);

}  // namespace Platform::Sdk
