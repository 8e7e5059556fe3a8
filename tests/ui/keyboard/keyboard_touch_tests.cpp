/*
 * Drives the keyboard with a finger and checks what is typed, which bubble shows and how long a
 * held backspace repeats. Press, Slide and Lift each step a frame, and host.Advance moves the
 * clock between them. Letters, dash and space type when the finger is lifted, whereas backspace
 * types at once on the press and then repeats.
 */
#include "ui/keyboard/keyboard_fixture.h"

namespace {

using WidgetTests::KeyboardTest;

// Runs on the English layout with no predictions set unless a test sets them.
class KeyboardTouch : public KeyboardTest {
protected:
    KeyboardTouch() { SetupFor("en", "US"); }

    // 1 while the key's bubble shows and 0 when it is hidden.
    float ZoomOpacity(char16_t c) { return keyboard.KeyFor(c)->zoomCanvasGroup->Alpha(); }
};

// The key under the finger at release counts, not the one first pressed: pressing Q, sliding to W
// and lifting types W, and the bubble moves along with the finger.
TEST_F(KeyboardTouch, AKeyTypesWhereTheFingerIsLifted) {
    Press(CentreOf(Key(u'Q')));
    EXPECT_EQ(typed, u"");
    EXPECT_EQ(ZoomOpacity(u'Q'), 1);
    Slide(CentreOf(Key(u'W')));
    EXPECT_EQ(ZoomOpacity(u'Q'), 0);
    EXPECT_EQ(ZoomOpacity(u'W'), 1);
    Lift(CentreOf(Key(u'W')));
    EXPECT_EQ(typed, u"W");
    EXPECT_EQ(ZoomOpacity(u'W'), 0);

    // Lifted off the keys: nothing is typed.
    Press(CentreOf(Key(u'E')));
    Lift({270, 800});
    EXPECT_EQ(typed, u"W");
}

// A higher sibling index draws later, on top. The touched letter must rise above its neighbours so
// that they don't cover its bubble, yet stay below the three special keys.
TEST_F(KeyboardTouch, ATouchedLetterDrawsOverTheLettersButUnderTheSpecialKeys) {
    for (const char16_t letter : {u'M', u'Z', u'Q'}) {
        Press(CentreOf(Key(letter)));
        Lift(CentreOf(Key(letter)));
        for (Platform::GameObject* special : {&Space(), &Dash(), &Backspace()}) {
            EXPECT_GT(special->SiblingIndex(), Key(letter).SiblingIndex()) << char(letter);
        }
        for (const char16_t other : {u'N', u'X', u'W'}) {
            if (other == letter) continue;
            EXPECT_GT(Key(letter).SiblingIndex(), Key(other).SiblingIndex()) << char(letter);
        }
    }
}

TEST_F(KeyboardTouch, TheSpecialKeysTypeOnRelease) {
    keyboard.EnableSpaceKey();
    Tap(Dash());
    Tap(Space());
    EXPECT_EQ(typed, u"- ");
}

// The disabled space and dash keys are tapped as well, so the single A shows that none of the
// three dimmed keys typed.
TEST_F(KeyboardTouch, ADimmedKeyIsSilentAndShowsNoBubble) {
    keyboard.RefreshPredictions({u'A'}, false);
    Press(CentreOf(Key(u'Q')));
    EXPECT_EQ(ZoomOpacity(u'Q'), 0);
    Lift(CentreOf(Key(u'Q')));
    Tap(Space());
    Tap(Dash());
    Tap(Key(u'A'));
    EXPECT_EQ(typed, u"A");
}

TEST_F(KeyboardTouch, HoldingBackspaceRepeatsAfterADelayThenSteadily) {
    ASSERT_TRUE(keyboard.rightSpecialKey->repeatable);
    // The press is handed over in the next frame; time is counted from there.
    display->PointerDown(CentreOf(Backspace()));
    host.StepFrame();
    EXPECT_EQ(typed, u"⌫");
    // Checks just before and after each repeat bracket the timing: the second backspace comes
    // between 0.39 and 0.41 s, the third between 0.52 and 0.54 s, the fourth by 0.665 s. The first
    // wait is thus far longer than the later ones.
    host.Advance(0.39);
    EXPECT_EQ(typed, u"⌫");
    host.Advance(0.02);  // 0.41 s
    EXPECT_EQ(typed, u"⌫⌫");
    host.Advance(0.11);  // 0.52 s
    EXPECT_EQ(typed, u"⌫⌫");
    host.Advance(0.02);  // 0.54 s
    EXPECT_EQ(typed, u"⌫⌫⌫");
    host.Advance(0.125);  // 0.665 s
    EXPECT_EQ(typed, u"⌫⌫⌫⌫");
    EXPECT_TRUE(keyboard.IsRepeating());

    // Lifted over a letter: the repeat stops and the letter is typed.
    Slide(CentreOf(Key(u'M')));
    Lift(CentreOf(Key(u'M')));
    EXPECT_FALSE(keyboard.IsRepeating());
    EXPECT_EQ(typed, u"⌫⌫⌫⌫M");
    host.Advance(1);
    EXPECT_EQ(typed, u"⌫⌫⌫⌫M");
}

// At 0.45 s one repeat has followed the first backspace. The further second shows that a release
// away from any key still ends the timer.
TEST_F(KeyboardTouch, LiftingOutsideTheKeyboardStopsTheRepeat) {
    Press(CentreOf(Backspace()));
    host.Advance(0.45);
    Lift({270, 900});
    const std::u16string sofar = typed;
    EXPECT_EQ(sofar, u"⌫⌫");
    host.Advance(1);
    EXPECT_EQ(typed, sofar);
}

// Switched off at 0.2 s, before the first repeat is due, so just the backspace from the press
// remains; the later lift adds nothing.
TEST_F(KeyboardTouch, SwitchingTheKeyboardOffEndsAHeldRepeat) {
    Press(CentreOf(Backspace()));
    host.Advance(0.2);
    keyboard.ToggleInteraction(false);
    EXPECT_FALSE(keyboard.IsRepeating());
    host.Advance(1);
    Lift(CentreOf(Backspace()));
    EXPECT_EQ(typed, u"⌫");
}

// Held for a second the dash types nothing; it types once, on release.
TEST_F(KeyboardTouch, TheDashKeyDoesNotRepeat) {
    ASSERT_FALSE(keyboard.leftSpecialKey->repeatable);
    Press(CentreOf(Dash()));
    host.Advance(1);
    EXPECT_EQ(typed, u"");
    Lift(CentreOf(Dash()));
    EXPECT_EQ(typed, u"-");
}

TEST_F(KeyboardTouch, TheSpaceBarLightensUnderTheFinger) {
    keyboard.EnableSpaceKey();
    Press(CentreOf(Space()));
    EXPECT_EQ(keyboard.spaceKey->background->GetColor(), Vantle::UI::SpaceKeyButtonOptimized::HoverTint);
    Lift(CentreOf(Space()));
    EXPECT_EQ(keyboard.spaceKey->background->GetColor(), Platform::Color::White());
}

}  // namespace
