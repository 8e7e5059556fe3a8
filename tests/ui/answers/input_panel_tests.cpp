/*
 * Checks how the input panel fades its four groups in and out. The fixture wires bare canvas
 * groups into a panel, and the tests start a fade, advance the host and compare opacities. Dismiss
 * runs in two stages, with its callback after the second; Show moves the four together.
 */
#include "platform/ui/canvas_group.h"
#include "ui/answers/input_panel.h"
#include "ui/keyboard/widget_fixture.h"

namespace {

using Platform::UI::CanvasGroup;

class InputPanelTest : public WidgetTests::WidgetTest {
protected:
    // The panel is added without its design, so its groups must be set here before a test calls
    // it.
    InputPanelTest() {
        panel->canvasGroupInput = Group("Input");
        panel->canvasGroupHintButton = Group("Hint");
        panel->canvasGroupValidateButton = Group("Validate");
        panel->canvasGroupVirtualKeyboard = Group("Keyboard");
    }

    CanvasGroup* Group(std::string name) { return Platform::UI::CreateUIObject(std::move(name), canvas).AddComponent<CanvasGroup>(); }

    // The opacity of input, hint, validate and keyboard.
    std::vector<float> Opacities() const {
        return {panel->canvasGroupInput->Alpha(), panel->canvasGroupHintButton->Alpha(),
                panel->canvasGroupValidateButton->Alpha(), panel->canvasGroupVirtualKeyboard->Alpha()};
    }

    Vantle::UI::InputPanel* panel = canvas.AddComponent<Vantle::UI::InputPanel>();
    int done = 0;
};

TEST_F(InputPanelTest, DismissFadesTheKeyboardFirstAndTheRestAfter) {
    panel->Dismiss([this] { ++done; });
    host.Advance(0.17);
    EXPECT_LT(panel->canvasGroupVirtualKeyboard->Alpha(), 0.6f);
    EXPECT_EQ(panel->canvasGroupInput->Alpha(), 1);
    host.Advance(0.19);  // 0.36 s
    EXPECT_EQ(panel->canvasGroupVirtualKeyboard->Alpha(), 0);
    EXPECT_GT(panel->canvasGroupValidateButton->Alpha(), 0);
    host.Advance(0.15);  // 0.51 s
    // The callback is bracketed: not yet at 0.51 s, done by 0.54 s.
    EXPECT_EQ(done, 0);
    host.Advance(0.03);  // 0.54 s
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Opacities(), (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(InputPanelTest, ShowFadesEverythingInTogether) {
    for (CanvasGroup* group : {panel->canvasGroupInput.Get(), panel->canvasGroupHintButton.Get(),
                               panel->canvasGroupValidateButton.Get(), panel->canvasGroupVirtualKeyboard.Get()}) {
        // Groups start opaque, so they are cleared first for the fade to have something to do.
        group->SetAlpha(0);
    }
    panel->Show([this] { ++done; });
    host.Advance(0.2);
    // After 0.2 s of a 0.35 s fade the opacity is about 0.57; the tolerance of 0.06 equals 0.021 s
    // of fading.
    for (float opacity : Opacities()) EXPECT_NEAR(opacity, 0.2f / 0.35f, 0.06f);
    host.Advance(0.17);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Opacities(), (std::vector<float>{1, 1, 1, 1}));
    // The callback may be left out.
    panel->Dismiss();
    host.Advance(1);
    EXPECT_EQ(Opacities(), (std::vector<float>{0, 0, 0, 0}));
}

}  // namespace
