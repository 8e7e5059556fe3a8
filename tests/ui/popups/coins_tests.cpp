/*
 * Follows a burst of coins from launch to landing on the currency counter. Landings are observed
 * through the recorded haptics and the end through a counted callback, so no coin object is
 * inspected directly. A burst fills the pool first, each coin lands after delay plus duration, and
 * then the counter bumps and the callback fires.
 */
#include "ui/popups/coins_animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/random.h"
#include "popup_fixture.h"
#include "ui/popups/currency_counter.h"

namespace {

using Vantle::Appendix::HapticType;
using Vantle::UI::CoinsAnimator;
using Vantle::UI::CurrencyCounter;
namespace Haptics = Vantle::Appendix::Haptics;

class CoinsTest : public PopupTests::PopupTest {
protected:
    // Runs after the counter and animator members exist. The counter is moved away from the burst
    // origin so coins have a distance to fly, the cap is lowered to 8 so a test can exceed it, and
    // feedback recorded so far is cleared because landings are counted from it.
    CoinsTest() {
        Platform::UI::RectOf(counter.GetGameObject()).SetAnchoredPosition({180, 430});
        animator.maxParticles = 8;
        ClearFeedback();
    }

    // One medium impact stands for one landed coin, so the total covers everything since feedback
    // was last cleared.
    std::size_t Landings() const {
        std::size_t count = 0;
        for (HapticType type : Haptics::Played()) count += type == HapticType::MediumImpact ? 1 : 0;
        return count;
    }
    void Burst(std::int32_t count, float duration = 1, float delay = 0) {
        animator.Explode(count, {270, 300, 0}, counter, 200, duration, delay, [this] { ++completions; });
    }

    // Must stay declared before the animator, whose initialiser takes it; members are built in
    // declaration order.
    CurrencyCounter& counter = CurrencyCounter::Create(canvas);
    CoinsAnimator& animator = CoinsAnimator::Create(canvas, counter);
    int completions = 0;
};

TEST_F(CoinsTest, TheCounterShowsTheAmountAndCoinsLandOnItsIcon) {
    counter.Refresh(1234);
    EXPECT_EQ(Utf8(counter.label->Text()), "1234");
    // Forces the layout now, so the icon's position is final before it is compared.
    Platform::UI::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(counter.GetAnimationBouncePosition(), counter.icon->GetTransform().Position());
}

TEST_F(CoinsTest, ABurstLandsEveryCoinAtDelayPlusDurationThenBumpsTheCounterAndCompletesOnce) {
    Burst(5, 0.4f, 0.85f);
    EXPECT_EQ(Platform::Audio::Played(), std::vector<std::string>{"coins"});
    EXPECT_EQ(animator.PoolSize(), 5U);
    host.StepFrame();
    // The landing is due at 0.85 + 0.4 = 1.25 s, and this stops 0.05 s short of it. Neither a
    // haptic nor the callback may come early.
    host.Advance(0.85 + 0.4 - 0.05);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Landings(), 0U);
    ASSERT_TRUE(host.RunUntil([this] { return completions == 1; }, 7)) << "within 0.1 s of the end";
    EXPECT_EQ(Landings(), 5U) << "one haptic per landing";
    // The bump starts at the landing, so its peak is measured from the completion found above,
    // with one frame at 60 Hz added.
    host.Advance(0.15 + 1.0 / 60);
    EXPECT_NEAR(counter.GetTransform().LocalScale().x, 1.2f, 0.03f) << "the bump peaks after 0.15 s";
    host.Advance(0.2);
    EXPECT_NEAR(counter.GetTransform().LocalScale().x, 1.0f, 0.001f);
    // Long enough for a callback issued per coin to show; the count must remain one for five
    // coins.
    host.Advance(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(CoinsTest, ACountAboveTheMaximumFliesTheMaximumAndNoCoinFliesForZero) {
    // 50 is cut to the cap of 8, and completion is still reported once.
    Burst(50);
    EXPECT_EQ(animator.PoolSize(), 8U);
    host.StepFrame();
    host.Advance(1.1);
    EXPECT_EQ(Landings(), 8U);
    EXPECT_EQ(completions, 1);

    ClearFeedback();
    // Callers must not wait on an empty burst: its callback is not run, so the count keeps the 1
    // from the burst before.
    Burst(0);
    host.Advance(2);
    EXPECT_EQ(Landings(), 0U);
    EXPECT_EQ(completions, 1) << "a burst of nothing never completes";
    EXPECT_EQ(animator.PoolSize(), 8U) << "the pool never shrinks";
}

TEST_F(CoinsTest, TheRewardBurstFliesTenCoinsOverASecond) {
    // The cap of 8 from the constructor would cut the ten reward coins, so it is raised first.
    animator.maxParticles = 20;
    animator.ExplodeReward(counter, [this] { ++completions; });
    host.StepFrame();
    // Brackets the one-second flight: nothing has completed at 0.9 s, and everything has at 1.1 s.
    host.Advance(0.9);
    EXPECT_EQ(completions, 0);
    host.Advance(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Landings(), 10U);
}

}  // namespace
