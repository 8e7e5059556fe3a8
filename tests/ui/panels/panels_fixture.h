// A headless engine with a phone-sized canvas, English strings and sound recorded only, for the
// panels' tests; a small factory places interface objects in it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/localisation/localizer.h"
#include "platform/media/audio.h"
#include "platform/host/headless_host.h"
#include "platform/store/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "ui/sound/haptics.h"

namespace PanelsTests {

class PanelsTest : public ::testing::Test {
protected:
    PanelsTest() {
        Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory());
        Korvane::Core::Localization::Localizer::Shared().LoadLocale("en");
        Platform::Audio::UseRecordingOnly();
        Platform::Audio::ClearPlayed();
        Vantle::Appendix::Haptics::SetHapticsEnabled(true);
        Vantle::Appendix::Haptics::SetRecording(true);
        Vantle::Appendix::Haptics::ClearPlayed();
        host.StepFrame();
    }
    ~PanelsTest() override { Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory()); }

    // An object under `parent` (the canvas when none) centred at `position` with `size`.
    Platform::GameObject& Place(std::string name, Platform::Vector2 position, Platform::Vector2 size,
                                Platform::GameObject* parent = nullptr) {
        Platform::GameObject& object = Platform::UI::CreateUIObject(std::move(name), parent ? *parent : canvas);
        Platform::UI::RectTransform& rect = Platform::UI::RectOf(object);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }
    Platform::UI::RectTransform& Screen() { return Platform::UI::RectOf(canvas); }

    Platform::HeadlessHost host;
    Platform::GameObject& canvas = Platform::UI::CreateCanvas();
};

}  // namespace PanelsTests
