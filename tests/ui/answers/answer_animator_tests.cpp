/*
 * Checks the answer bubble and the highlight by starting an animation, advancing the host in small
 * steps and reading scale, width, opacity and position at chosen moments. The moments lie just
 * before or just after a phase should end, so an animation that runs early or late fails.
 * Completion callbacks leave a trace in `done`, which shows that they ran once, at the end, and
 * not at all when the animation was cut short.
 */
#include <string>
#include <vector>

#include "ui/answers/answers_design.h"
#include "ui/keyboard/widget_fixture.h"

namespace {

using Platform::Vector3;

class AnswerAnimatorTest : public WidgetTests::WidgetTest {
protected:
    float Scale() const { return bubble.GetTransform().LocalScale().x; }
    float Width() const { return Platform::UI::RectOf(bubble.GetGameObject()).Size().x; }
    float LabelOpacity() const { return bubble.label->GetColor().a; }
    // Undoes the offset: a bubble resting at (100, 293, 0) has its label centred on (100, 300, 0).
    Vector3 LabelCentre() const { return bubble.GetTransform().Position() + shift; }
    std::function<void()> Record(std::string what) {
        // The name is added when the callback runs, not when it is made, so `done` lists
        // completions in their order.
        return [this, what] { done.push_back(what); };
    }

    Vantle::UI::AnswerAnimator& bubble = Vantle::UI::AnswersDesign::BuildAnswerAnimator(canvas);
    // Half the bottom margin: the bubble sits that far below the point so its label is centred.
    const Vector3 shift{0, 7, 0};
    std::vector<std::string> done;
};

TEST_F(AnswerAnimatorTest, DisplayAndShrinkPopsInThenEmptiesThePill) {
    bubble.DisplayAndShrink(u"CHAT", {100, 300, 0}, 0.4f, 0, Record("shrunk"));
    const float full = bubble.GetLayoutMaxWidth();
    // No frame has run yet: the call itself must place the bubble, make it invisible and give it
    // its full width, or the first frame would show the previous state.
    EXPECT_EQ(LabelCentre(), Vector3(100, 300, 0));
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(bubble.Opacity(), 0);
    EXPECT_FLOAT_EQ(Width(), full);
    // Just past half of the 0.4 s, by when the pop-in must be over.
    host.Advance(0.21);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(bubble.Opacity(), 1);
    host.Advance(0.06);  // 0.27 s: still in the pause
    EXPECT_EQ(LabelOpacity(), 1);
    host.Advance(0.06);  // 0.33 s: text gone, shrinking
    EXPECT_EQ(LabelOpacity(), 0);
    // Still wider than the empty pill, so the shrinking is under way and the callback must not
    // have run.
    EXPECT_GT(Width(), bubble.layoutElement->minWidth);
    EXPECT_TRUE(done.empty());
    host.Advance(0.09);  // 0.42 s
    EXPECT_FLOAT_EQ(Width(), bubble.layoutElement->minWidth);
    EXPECT_EQ(done, std::vector<std::string>{"shrunk"});
}

TEST_F(AnswerAnimatorTest, ExpandAndHideGrowsIntoTheAnswerAndVanishes) {
    // The 0.1 s delay comes on top of the 0.4 s duration, so the end is due at 0.5 s and is
    // checked at 0.52 s.
    bubble.ExpandAndHide(u"CHAT", {200, 500, 0}, 0.4f, 0.1f, Record("hidden"));
    const float full = bubble.GetLayoutMaxWidth();
    EXPECT_FLOAT_EQ(Width(), bubble.layoutElement->minWidth);
    EXPECT_EQ(bubble.Opacity(), 1);
    EXPECT_EQ(LabelOpacity(), 0);
    host.Advance(0.09);  // still waiting for its delay
    EXPECT_FLOAT_EQ(Width(), bubble.layoutElement->minWidth);
    host.Advance(0.1);  // 0.19 s: expanded
    EXPECT_FLOAT_EQ(Width(), full);
    host.Advance(0.04);  // 0.23 s: text in
    EXPECT_EQ(LabelOpacity(), 1);
    host.Advance(0.06);  // 0.29 s: the pause before leaving
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_TRUE(done.empty());
    host.Advance(0.23);  // 0.52 s
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FLOAT_EQ(bubble.Opacity(), 0);
    EXPECT_EQ(done, std::vector<std::string>{"hidden"});
}

TEST_F(AnswerAnimatorTest, AHidingFlightFadesOutForItsLastFifth) {
    bubble.DisplayAndShrink(u"CHAT", {100, 300, 0}, 0.4f, 0);
    // Lets the display finish first; the times below count from MoveTo.
    host.Advance(0.5);
    bubble.MoveTo({400, 700, 0}, 0.4f, 0, true, Record("landed"));
    EXPECT_TRUE(bubble.trail->Enabled());
    EXPECT_EQ(bubble.Opacity(), 1);
    // The last fifth of 0.4 s starts at 0.32 s. At 0.33 s the bubble has therefore arrived, and
    // its fade has begun but not ended.
    host.Advance(0.33);
    EXPECT_EQ(LabelCentre(), Vector3(400, 700, 0));
    EXPECT_GT(bubble.Opacity(), 0);
    EXPECT_TRUE(done.empty());
    host.Advance(0.09);  // 0.42 s
    EXPECT_EQ(bubble.Opacity(), 0);
    EXPECT_EQ(done, std::vector<std::string>{"landed"});
}

TEST_F(AnswerAnimatorTest, AFlightWithoutHidingStaysVisibleAtItsTarget) {
    bubble.MoveTo({300, 200, 0}, 0.4f, 0, false, Record("there"));
    host.Advance(0.33);
    // Without a fade the flight lasts the full 0.4 s, so at 0.33 s the bubble is still on its way,
    // where a hiding one has already arrived.
    EXPECT_NE(LabelCentre(), Vector3(300, 200, 0));
    host.Advance(0.09);
    EXPECT_EQ(LabelCentre(), Vector3(300, 200, 0));
    EXPECT_EQ(done, std::vector<std::string>{"there"});
    // Long after the landing, to catch a fade that comes late.
    host.Advance(2);
    EXPECT_EQ(bubble.Opacity(), 1);
}

TEST_F(AnswerAnimatorTest, ANewOperationCutsAFlightShort) {
    bubble.MoveTo({300, 200, 0}, 0.4f, 0, true, Record("first"));
    host.Advance(0.15);
    bubble.Prepare();
    EXPECT_EQ(bubble.Opacity(), 0);
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(bubble.trail->Enabled());
    // Read before the next operation moves the bubble.
    const Vector3 stopped = bubble.GetTransform().Position();
    bubble.ExpandAndHide(u"CHIEN", {50, 50, 0}, 0.4f, 0, Record("second"));
    host.Advance(1);
    // The callback of the cut flight is dropped, not run late or at the moment of the cut.
    EXPECT_EQ(done, std::vector<std::string>{"second"});
    // Position is the bubble's own point, so the target is lowered by the shift, to (300, 193, 0),
    // before comparing.
    EXPECT_NE(stopped, Vector3(300, 200, 0) - shift);
}

class HighlightTest : public WidgetTests::WidgetTest {
protected:
    float BackgroundScale() const { return highlight.background->GetTransform().LocalScale().x; }

    Vantle::UI::HighlightAnimator& highlight = Vantle::UI::AnswersDesign::BuildHighlightAnimator(canvas);
    int done = 0;
};

TEST_F(HighlightTest, BounceSwellsAndFadesBackInTwiceItsDuration) {
    highlight.Bounce(u"CHAT", {270, 600, 0}, 0.4f, 0, [this] { ++done; });
    EXPECT_EQ(highlight.label->Text(), u"CHAT");
    EXPECT_EQ(highlight.Opacity(), 0);
    host.StepFrame();
    // The 0.4 s is the length of one way: the peak is due near 0.4 s and the end near 0.8 s. The
    // tolerances allow for a frame that falls a little off the peak.
    host.Advance(0.41);
    EXPECT_NEAR(BackgroundScale(), 1.25f, 0.05f);
    EXPECT_NEAR(highlight.Opacity(), 1, 0.05f);
    EXPECT_EQ(done, 0);
    host.Advance(0.41);  // 0.82 s
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(BackgroundScale(), 0);
    EXPECT_FLOAT_EQ(highlight.Opacity(), 0);
}

TEST_F(HighlightTest, PrepareCutsTheBounceShort) {
    highlight.Bounce(u"CHAT", {270, 600, 0}, 0.4f, 0, [this] { ++done; });
    host.StepFrame();
    host.Advance(0.3);
    highlight.Prepare();
    EXPECT_EQ(BackgroundScale(), 0);
    EXPECT_EQ(highlight.Opacity(), 0);
    // Longer than what was left of the 0.8 s, so a callback that survived Prepare would have run
    // by now.
    host.Advance(1);
    EXPECT_EQ(done, 0);
}

}  // namespace
