// A headless engine with a phone-sized canvas, an off-screen display for pointer and key input,
// and the strings of a chosen language, for the keyboard's and the answer widgets' tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/localisation/localizer.h"
#include "platform/host/headless_host.h"
#include "platform/store/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/display.h"
#include "platform/ui/rect_transform.h"

namespace WidgetTests {

class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() {
        Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory());
        UseLanguage("en");
        host.StepFrame();
    }
    ~WidgetTest() override { Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory()); }

    static void UseLanguage(const std::string& locale) { Korvane::Core::Localization::Localizer::Shared().LoadLocale(locale); }

    Platform::UI::RectTransform& Screen() { return Platform::UI::RectOf(canvas); }

    // The screen point at the centre of an interface object.
    static Platform::Vector2 CentreOf(Platform::GameObject& object) {
        Platform::UI::RectTransform& rect = Platform::UI::RectOf(object);
        return rect.LocalToScreen(rect.GetRect().Center());
    }

    // Each gesture is handed over at the start of the next frame.
    void Press(Platform::Vector2 at) {
        display->PointerDown(at);
        host.StepFrame();
    }
    void Slide(Platform::Vector2 to) {
        display->PointerMove(to);
        host.StepFrame();
    }
    void Lift(Platform::Vector2 at) {
        display->PointerUp(at);
        host.StepFrame();
    }
    void Tap(Platform::GameObject& object) {
        Press(CentreOf(object));
        Lift(CentreOf(object));
    }

    Platform::HeadlessHost host;
    std::unique_ptr<Platform::UI::Display> display = Platform::UI::Display::CreateOffscreen(host.GetEngine(), 540, 960, 1);
    Platform::GameObject& canvas = Platform::UI::CreateCanvas();
};

}  // namespace WidgetTests
