// The game's keyboard built as the screen lays it out, with every event it raises written down
// in order: letters as themselves, backspace as "⌫", dash as "-", space as " ".
#pragma once

#include <string>

#include "ui/keyboard/keyboard_design.h"
#include "ui/keyboard/virtual_keyboard_optimized.h"
#include "ui/keyboard/widget_fixture.h"

namespace WidgetTests {

class KeyboardTest : public WidgetTest {
protected:
    using Type = Vantle::UI::SpecialKeyButtonOptimized::Type;

    KeyboardTest() {
        keyboard.OnKeyTyped.Subscribe([this](char16_t c) { typed += c; });
        keyboard.OnSpecialKeyTyped.Subscribe([this](Type type) { typed += SpecialText(type); });
    }

    void SetupFor(const std::string& language, const std::string& country = "FR") {
        keyboard.Setup(Vantle::Models::Locale(language, country));
        host.StepFrame();
    }

    static char16_t SpecialText(Type type) {
        switch (type) {
            case Type::Backspace: return u'⌫';
            case Type::Dash: return u'-';
            case Type::Space: return u' ';
        }
        return u'?';
    }

    Platform::GameObject& Key(char16_t c) { return keyboard.KeyFor(c)->GetGameObject(); }
    Platform::GameObject& Backspace() { return keyboard.rightSpecialKey->GetGameObject(); }
    Platform::GameObject& Dash() { return keyboard.leftSpecialKey->GetGameObject(); }
    Platform::GameObject& Space() { return keyboard.spaceKey->GetGameObject(); }

    Vantle::UI::VirtualKeyboardOptimized& keyboard = Vantle::UI::KeyboardDesign::Build(canvas, Screen());
    std::u16string typed;
};

}  // namespace WidgetTests
