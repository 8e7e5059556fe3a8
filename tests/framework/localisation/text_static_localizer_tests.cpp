/*
 * Runs a localiser component against JSON string files in a temporary folder. The fixture loads
 * English, a test puts a label and a localiser on a canvas object, and the first frame fills the
 * label. Loading French afterwards shows which labels follow the change.
 */
#include "framework/localisation/text_static_localizer.h"

#include <fstream>
#include <gtest/gtest.h>

#include "framework/engine_fixture.h"
#include "framework/localisation/localizer.h"
#include "platform/base/log.h"
#include "platform/base/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "support/temporary_folder.h"

namespace {

using Korvane::Core::Localization::Localizer;
using Korvane::Core::Localization::TextStaticLocalizer;
using Platform::UI::Label;

class TextStaticLocalizerTest : public FrameworkTests::EngineTest {
protected:
    // The Localizer is shared between tests, so English is loaded again here; otherwise a test
    // that ended in French would affect the next. The files and the resource root must be in place
    // before that load.
    TextStaticLocalizerTest() {
        std::filesystem::create_directories(folder / "Strings");
        std::ofstream(folder / "Strings/en.json") << R"({"strings": [{"key": "title", "value": "Settings"}]})";
        std::ofstream(folder / "Strings/fr.json") << R"({"strings": [{"key": "title", "value": "Réglages"}]})";
        Platform::Resources::SetRoots({folder.Path()});
        Localizer::Shared().LoadLocale("en");
    }
    // This body runs before the members are destroyed, so the roots are cleared while the folder
    // still exists.
    ~TextStaticLocalizerTest() override { Platform::Resources::SetRoots({}); }

    // A label with a localiser of the key "title".
    TextStaticLocalizer& Localised(Label*& label, bool autoUpdate = true) {
        Platform::GameObject& object = Platform::UI::CreateUIObject("title", canvas);
        label = object.AddComponent<Label>();
        auto* localizer = object.AddComponent<TextStaticLocalizer>();
        // Set after AddComponent but before the first frame, which is when the text is looked up.
        localizer->stringKey = "title";
        localizer->autoUpdate = autoUpdate;
        return *localizer;
    }

    TestSupport::TemporaryFolder folder;
    Platform::GameObject& canvas = Platform::UI::CreateCanvas();
};

TEST_F(TextStaticLocalizerTest, FillsTheLabelAtStartAndAfterLocaleChanges) {
    Label* label = nullptr;
    Localised(label);
    host.StepFrame();
    EXPECT_EQ(label->Text(), u"Settings");
    // No frame follows: the locale change itself updates the label.
    Localizer::Shared().LoadLocale("fr");
    EXPECT_EQ(label->Text(), u"Réglages");
}

TEST_F(TextStaticLocalizerTest, FollowsLocaleChangesOnlyWhileEnabledAndAskedTo) {
    Label* fixed = nullptr;
    Localised(fixed, false);
    Label* disabled = nullptr;
    TextStaticLocalizer& switchedOff = Localised(disabled);
    host.StepFrame();
    // Disabled after the first frame, so the label already holds the English text that must stay.
    switchedOff.SetEnabled(false);
    Localizer::Shared().LoadLocale("fr");
    EXPECT_EQ(fixed->Text(), u"Settings");
    EXPECT_EQ(disabled->Text(), u"Settings");
}

TEST_F(TextStaticLocalizerTest, WarnsWhenTheObjectHasNoLabel) {
    Platform::Log::Capture capture;
    Platform::UI::CreateUIObject("bare", canvas).AddComponent<TextStaticLocalizer>()->stringKey = "title";
    host.StepFrame();
    EXPECT_TRUE(capture.Contains(Platform::Log::Level::Warning, "No supported text component to localize."));
}

}  // namespace
