/*
 * Moves values over time: Step adds the frame's time to each due record, Advance has Locate turn
 * the elapsed time into a place within a pass, eases it and gives the share to the channel, and
 * Complete runs the final callback. Cancelling and finishing only set ended; Compact erases such
 * records once no Step or CancelKey is in progress, as counted by busy_. Setters and callbacks can
 * therefore start or cancel tweens in the middle of a pass.
 */
#include "platform/sequences/tween_system.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "platform/base/failure_report.h"

namespace Platform {
namespace {

// Frame times are sums of many small steps; an end this close counts as reached.
constexpr double EndTolerance = 1e-6;

TweenSystem* current = nullptr;

// Ids begin at 1, so a default Tween, whose id is 0, matches no record.
std::uint64_t NextTweenId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// A tween that only times its callbacks.
class NoChannel final : public TweenChannel {
public:
    void Apply(float) override {}
};

struct Position {
    double progress;  // within the current pass, 0..1, already turned for a backward pass
    bool finished;
};

// With duration 2, three passes and PingPong, time 3.5 lies in pass 1 at 0.75, turned to 0.25 for
// the way back; from time 6 on it is pass 2 at 1.0, finished. Two passes would end at 0.0, back at
// the start.
Position Locate(const TweenRecord& tween, double time) {
    const bool endless = tween.passes < 0;
    const double total = tween.duration * tween.passes;
    std::int64_t pass = 0;
    double progress = 1.0;
    bool finished = false;
    // A zero duration goes straight to the end and never reaches the division below; an endless
    // tween of zero duration holds there without finishing.
    if (tween.duration <= 0.0 || (!endless && time + EndTolerance >= total)) {
        pass = endless ? 0 : tween.passes - 1;
        finished = !endless;
    } else {
        pass = static_cast<std::int64_t>(std::floor(time / tween.duration));
        progress = (time - static_cast<double>(pass) * tween.duration) / tween.duration;
    }
    if (tween.loop == LoopType::PingPong && pass % 2 == 1) progress = 1.0 - progress;
    return {progress, finished};
}

}  // namespace

TweenSystem* TweenSystem::Current() { return current; }

void TweenSystem::MakeCurrent(TweenSystem* tweens) { current = tweens; }

Tween TweenSystem::Start(TweenTarget target, double duration, std::unique_ptr<TweenChannel> channel) {
    auto tween = std::make_unique<TweenRecord>();
    tween->id = NextTweenId();
    tween->key = target.KeyPointer();
    tween->duration = std::isfinite(duration) && duration > 0.0 ? duration : 0.0;
    tween->channel = channel ? std::move(channel) : std::make_unique<NoChannel>();
    tween->createdFrame = clock_.frame;
    // Started by another's completion, it starts when that one ended, not at this frame's time.
    tween->elapsed = carriedOver_;
    const TweenId id = tween->id;
    tweens_.push_back(std::move(tween));
    return Tween(id);
}

TweenRecord* TweenSystem::Find(TweenId id) {
    for (const auto& tween : tweens_) {
        if (tween->id == id && !tween->ended) return tween.get();
    }
    return nullptr;
}

void TweenSystem::Cancel(TweenId id) {
    if (TweenRecord* tween = Find(id)) tween->ended = true;
    Compact();
}

void TweenSystem::CancelKey(const void* key, bool complete) {
    ++busy_;
    // Fixed up front, so tweens that completions start under the same key are not cancelled.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& tween = *tweens_[i];
        if (tween.ended || tween.key != key) continue;
        if (complete) {
            if (!tween.started) RunGuarded("a tween's start", [&] { tween.channel->Begin(); });
            tween.started = true;
            if (tween.passes < 0) {
                tween.ended = true;
                RunGuarded("a tween's setter", [&] { tween.channel->Apply(Evaluate(tween.ease, 1.0f, tween.overshoot)); });
                continue;
            }
            // Exactly the nominal end: delay 1, duration 2 and three passes give 7, so Advance
            // finishes the tween and no time is carried over.
            tween.elapsed = tween.delay + tween.duration * tween.passes;
            Advance(tween);
        }
        tween.ended = true;
    }
    --busy_;
    Compact();
}

// The predicate must not start or cancel tweens, as either can change the vector during the loop.
void TweenSystem::CancelWhere(const std::function<bool(const void*)>& pick) {
    for (const auto& tween : tweens_) {
        if (!tween->ended && pick(tween->key)) tween->ended = true;
    }
    Compact();
}

bool TweenSystem::IsTweening(const void* key) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [key](const auto& t) { return !t->ended && t->key == key; });
}

std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->ended; }));
}

bool TweenSystem::IsAnimating() const {
    return std::any_of(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->ended && !t->paused; });
}

void TweenSystem::Step() {
    ++busy_;
    // Tweens created during the pass (by callbacks) take their first step in the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& tween = *tweens_[i];
        if (tween.ended || tween.paused || tween.createdFrame == clock_.frame) continue;
        tween.elapsed += clock_.Delta(tween.kind);
        if (tween.elapsed + EndTolerance < tween.delay) continue;
        Advance(tween);
    }
    --busy_;
    Compact();
}

void TweenSystem::Advance(TweenRecord& tween) {
    if (!tween.started) {
        tween.started = true;
        if (!RunGuarded("a tween's start", [&] { tween.channel->Begin(); })) {
            tween.ended = true;
            return;
        }
    }
    // The tolerance in Step lets elapsed fall just short of delay; unclamped, that would floor to
    // pass -1.
    const Position position = Locate(tween, std::max(0.0, tween.elapsed - tween.delay));
    const float share = Evaluate(tween.ease, static_cast<float>(position.progress), tween.overshoot);
    if (!RunGuarded("a tween's setter", [&] { tween.channel->Apply(share); })) {
        tween.ended = true;
        return;
    }
    if (tween.onUpdate) RunGuarded("a tween's update callback", [&] { tween.onUpdate(share); });
    // The setter or update callback may have cancelled the tween, which must then not complete.
    if (position.finished && !tween.ended) Complete(tween);
}

void TweenSystem::Complete(TweenRecord& tween) {
    tween.ended = true;
    auto callback = std::move(tween.onComplete);
    if (!callback) return;
    // The frame in which the tween reached its end ran past it: the time beyond belongs to
    // what its completion starts, so tweens chained by completions keep their nominal times.
    const double end = tween.delay + tween.duration * std::max(tween.passes, 1);
    // An end at 1.0 with elapsed 1.016 carries 0.016 into tweens started by the callback. The old
    // value is restored afterwards because completions can nest through CancelKey.
    const double previous = std::exchange(carriedOver_, std::max(0.0, tween.elapsed - end));
    RunGuarded("a tween's completion", callback);
    carriedOver_ = previous;
}

// Frees the records at once, whatever busy_ says, so it must not be called from a setter or
// callback.
void TweenSystem::Clear() { tweens_.clear(); }

void TweenSystem::Compact() {
    if (busy_ > 0) return;
    std::erase_if(tweens_, [](const auto& tween) { return tween->ended; });
}

}  // namespace Platform
