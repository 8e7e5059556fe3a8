/*
 * Checks that the end-of-game view shows and hides its container, turns its rays while it is
 * displayed and opens the settings from its menu button. The fixture's recorded sounds and haptics
 * stand in for real output, and host.Advance moves the tween on.
 */
#include "ui/panels/end_game_view.h"

#include <gtest/gtest.h>

#include "panels_fixture.h"
#include "platform/sequences/tween.h"
#include "platform/ui/button.h"
#include "ui/sound/haptics.h"

namespace {

using Vantle::Appendix::HapticType;
using Vantle::UI::EndGameView;
namespace Haptics = Vantle::Appendix::Haptics;

class EndGameViewTest : public PanelsTests::PanelsTest {
protected:
    // The settings popup is created apart from the view and assigned by hand, so that the menu
    // button has something to open.
    EndGameViewTest() : view(EndGameView::Create(canvas)) {
        view.m_settingsPopup = &Vantle::UI::SettingsPopup::Create(canvas);
        host.StepFrame();
    }

    EndGameView& view;
};

TEST_F(EndGameViewTest, WithoutPromotedAppsTheViewCentresItsContentAndTurnsItsRays) {
    EXPECT_FALSE(view.m_container->ActiveSelf());
    view.Display();
    EXPECT_TRUE(view.IsDisplay());
    EXPECT_TRUE(view.m_container->ActiveSelf());
    for (const auto& related : view.m_crosspromoRelatedObjects) EXPECT_FALSE(related->ActiveSelf());
    EXPECT_EQ(view.m_verticalLayoutGroup->childAlignment, Platform::UI::TextAnchor::MiddleCenter);
    // A quarter turn in 2.5 s; at a steady speed that is a full turn in 10 s.
    host.Advance(2.5);
    EXPECT_NEAR(view.m_rays->GetTransform().LocalEulerAngles().z, 90, 1);

    view.Dismiss();
    EXPECT_FALSE(view.IsDisplay());
    EXPECT_FALSE(view.m_container->ActiveSelf());
    EXPECT_FALSE(Platform::Tweens::IsTweening(&view.m_rays->GetGameObject())) << "the rays stop with the view";
}

TEST_F(EndGameViewTest, TheMenuButtonClicksAndOpensTheSettings) {
    view.Display();
    // The button is found by object names, so renaming "Content" or "MenuButton" breaks this
    // lookup.
    auto* menu = view.m_container->FindChild("Content")->FindChild("MenuButton")->GetComponent<Platform::UI::Button>();
    menu->onClick.Invoke();
    EXPECT_EQ(Platform::Audio::Played().front(), "click");
    EXPECT_EQ(Haptics::Played().front(), HapticType::Selection);
    EXPECT_TRUE(view.m_settingsPopup->IsDisplay());
}

}  // namespace
