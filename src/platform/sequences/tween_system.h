// Engine internal: the running tweens, stepped once per frame after the routines.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/sequences/tween.h"

namespace Platform {

struct TweenRecord {
    TweenId id = 0;
    const void* key = nullptr;
    double duration = 0.0;
    double delay = 0.0;
    Ease ease = Ease::Linear;
    float overshoot = DefaultOvershoot;
    int passes = 1;  // -1: endless
    LoopType loop = LoopType::Restart;
    TimeKind kind = TimeKind::Scaled;
    bool paused = false;
    std::unique_ptr<TweenChannel> channel;
    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;
    double elapsed = 0.0;
    std::int64_t createdFrame = 0;
    bool started = false;
    bool ended = false;
};

class TweenSystem {
public:
    explicit TweenSystem(const FrameTime& clock) : clock_(clock) {}
    // The tweens of the current engine, or nullptr outside one; the engine makes its own current.
    static TweenSystem* Current();
    static void MakeCurrent(TweenSystem* tweens);
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    Tween Start(TweenTarget target, double duration, std::unique_ptr<TweenChannel> channel);
    // The running tween with this id, or nullptr.
    TweenRecord* Find(TweenId id);
    void Cancel(TweenId id);
    void CancelKey(const void* key, bool complete);
    // Cancels, without completion, every tween the predicate picks by key.
    void CancelWhere(const std::function<bool(const void* key)>& pick);
    bool IsTweening(const void* key) const;
    std::size_t ActiveCount() const;
    // Some tween is not paused (so frames are needed).
    bool IsAnimating() const;
    void Step();
    void Clear();

private:
    void Advance(TweenRecord& tween);
    void Complete(TweenRecord& tween);
    void Compact();

    const FrameTime& clock_;
    std::vector<std::unique_ptr<TweenRecord>> tweens_;
    int busy_ = 0;  // passes over tweens_ in progress; compaction waits for them
    // While a completion runs: how far the frame ran past the completed tween's end.
    double carriedOver_ = 0.0;
};

}  // namespace Platform
