/*
 * Checks which keys are enabled after predictions are set, cleared or switched off and on, and
 * that typing on a device obeys the same state. Device text and key presses are queued on the
 * display and reach the keyboard at the next StepFrame, so a test sets the state first, then
 * types, then steps. Results are read as strings, either the enabled keys or the typed characters.
 */
#include <set>

#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "ui/keyboard/keyboard_fixture.h"

namespace {

using Platform::UI::Input::KeyCode;
using WidgetTests::KeyboardTest;

// Starts each test on the English layout; a test may call SetupFor again to change it.
class KeyboardPredictions : public KeyboardTest {
protected:
    KeyboardPredictions() { SetupFor("en", "US"); }

    // The keys enabled now, each letter key as itself, then "-", " " and "⌫" for the others.
    std::u16string Enabled() {
        // The order is fixed: letters row by row, then dash, space and backspace, so expected
        // strings must follow it. KeyFor is dereferenced unchecked, so the current layout must
        // hold all the QWERTY letters.
        std::u16string enabled;
        for (std::u16string_view row : Vantle::UI::VirtualKeyboardOptimized::QWERTYLayout) {
            for (char16_t c : row) {
                if (keyboard.KeyFor(c)->Interactable()) enabled += c;
            }
        }
        if (keyboard.leftSpecialKey->Interactable()) enabled += u'-';
        if (keyboard.spaceKey->Interactable()) enabled += u' ';
        if (keyboard.rightSpecialKey->Interactable()) enabled += u'⌫';
        return enabled;
    }

    static constexpr std::u16string_view AllLetters = u"QWERTYUIOPASDFGHJKLZXCVBNM";
};

// The second argument decides the space bar, while a dash in the set enables the dash key.
// Backspace stays enabled in both calls.
TEST_F(KeyboardPredictions, PredictionsEnableExactlyTheirKeys) {
    keyboard.RefreshPredictions({u'A', u'C', u'-'}, true);
    EXPECT_EQ(Enabled(), u"AC- ⌫");
    EXPECT_FLOAT_EQ(keyboard.KeyFor(u'B')->selectable->Alpha(), 0.35f);
    EXPECT_FLOAT_EQ(keyboard.KeyFor(u'A')->selectable->Alpha(), 1);

    keyboard.RefreshPredictions({u'B'}, false);
    EXPECT_EQ(Enabled(), u"B⌫");
    EXPECT_FLOAT_EQ(keyboard.leftSpecialKey->selectable->Alpha(), 0.35f);
}

// Switching off disables backspace too, and switching on applies the last set again, so the
// keyboard must hold its own copy of it.
TEST_F(KeyboardPredictions, SwitchingOffAndOnKeepsTheStoredPredictions) {
    {
        // The caller's set is gone before the keyboard is switched on again.
        const std::set<char16_t> predictions{u'Z', u'-'};
        keyboard.RefreshPredictions(predictions, false);
    }
    keyboard.ToggleInteraction(false);
    EXPECT_EQ(Enabled(), u"");
    EXPECT_FALSE(keyboard.canvasGroup->Interactable());
    keyboard.ToggleInteraction(true);
    EXPECT_EQ(Enabled(), u"Z-⌫");
    EXPECT_TRUE(keyboard.canvasGroup->Interactable());
}

// Clearing brings back the letters and the dash but not the space bar. Once EnableSpaceKey has
// been called, the space bar survives being switched off and on.
TEST_F(KeyboardPredictions, ClearedPredictionsLeaveTheSpaceBarToBeAskedFor) {
    keyboard.RefreshPredictions({u'A'}, true);
    keyboard.ClearPredictions();
    EXPECT_FALSE(keyboard.LastPredictedCharacters().has_value());
    keyboard.ToggleInteraction(false);
    keyboard.ToggleInteraction(true);
    EXPECT_EQ(Enabled(), std::u16string(AllLetters) + u"-⌫");
    keyboard.EnableSpaceKey();
    EXPECT_EQ(Enabled(), std::u16string(AllLetters) + u"- ⌫");
    keyboard.ToggleInteraction(false);
    keyboard.ToggleInteraction(true);
    EXPECT_EQ(Enabled(), std::u16string(AllLetters) + u"- ⌫");
}

TEST_F(KeyboardPredictions, APhysicalKeyboardTypesThroughTheEnabledKeys) {
    display->TextTyped(u"qw- e");
    display->KeyPressed(KeyCode::Backspace);
    host.StepFrame();
    // Keys pressed in a frame come before its text.
    EXPECT_EQ(typed, u"⌫QW- E");

    typed.clear();
    keyboard.RefreshPredictions({u'A'}, true);
    display->TextTyped(u"ab -");
    host.StepFrame();
    // With A and the space bar enabled, "ab -" loses its b and its dash.
    EXPECT_EQ(typed, u"A ");

    typed.clear();
    keyboard.ToggleInteraction(false);
    display->TextTyped(u"a");
    display->KeyPressed(KeyCode::Backspace);
    host.StepFrame();
    EXPECT_EQ(typed, u"");
}

// The cover is stretched over the whole canvas and blocks typing although it is partly
// transparent. What was typed beneath it is dropped, not kept for later: after the popup goes,
// only the new letter arrives.
TEST_F(KeyboardPredictions, APopupOverTheKeyboardStopsDeviceTyping) {
    Platform::GameObject& popup = Platform::UI::CreateUIObject("Popup", canvas);
    Platform::UI::RectTransform& cover = Platform::UI::RectOf(popup);
    cover.SetAnchors({0, 0}, {1, 1});
    cover.SetOffsetMin({0, 0});
    cover.SetOffsetMax({0, 0});
    popup.AddComponent<Platform::UI::Image>()->SetColor({0, 0, 0, 0.7f});
    display->TextTyped(u"a-");
    display->KeyPressed(KeyCode::Backspace);
    host.StepFrame();
    EXPECT_EQ(typed, u"");
    popup.SetActive(false);
    display->TextTyped(u"a");
    host.StepFrame();
    EXPECT_EQ(typed, u"A");
}

TEST_F(KeyboardPredictions, TurkishTypingUsesTheTurkishCapitals) {
    SetupFor("tr", "TR");
    display->TextTyped(u"iıçQ1");
    host.StepFrame();
    // i becomes İ and ı becomes I, two separate keys; 1 has no key and is dropped.
    EXPECT_EQ(typed, u"İIÇQ");
    keyboard.RefreshPredictions({u'İ'}, false);
    EXPECT_TRUE(keyboard.KeyFor(u'İ')->Interactable());
    EXPECT_FALSE(keyboard.KeyFor(u'I')->Interactable());
}

// The q is lost rather than delivered when the keyboard becomes active again.
TEST_F(KeyboardPredictions, ADisabledKeyboardHearsNothingFromTheDevice) {
    keyboard.GetGameObject().SetActive(false);
    display->TextTyped(u"q");
    host.StepFrame();
    keyboard.GetGameObject().SetActive(true);
    display->TextTyped(u"w");
    host.StepFrame();
    EXPECT_EQ(typed, u"W");
}

}  // namespace
