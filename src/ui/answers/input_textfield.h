// The field above the keyboard where the player composes a guess, with its validate button. It
// keeps the text in upper case (the game culture), applies the keyboard's edits at the caret,
// enables the validate button only when there is text, and reports the button (and the Enter key
// of a physical keyboard, while the button can be pressed) through OnValidateClicked.
#pragma once

#include <string>

#include "platform/core/callback_list.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input.h"
#include "platform/core/vector.h"
#include "ui/answers/text_input_field.h"

namespace Vantle::UI {

class InputTextfield : public Platform::Component {
public:
    Platform::CallbackList<> OnValidateClicked;

    // Parts of the screen design.
    Platform::Ref<Platform::UI::Button> validateButton;
    Platform::Ref<Platform::UI::CanvasGroup> canvasGroup;
    Platform::Ref<TextInputField> inputField;

    // The current text.
    std::u16string GetInput() const;
    // The text becomes `input` upper-cased; caret and button are left alone.
    void SetInputText(const std::u16string& input);
    // Clears, then sets `input` upper-cased with the caret after it; activates and refreshes.
    void SetInput(const std::u16string& input);
    // Replaces the selection (if any) by `input` at the caret; activates and refreshes. A
    // character that would pass the field's limit is not added.
    void AppendInput(char16_t input);
    // Deletes the selection, else the character before the caret; activates and refreshes.
    void BackspaceInput();
    // Empty text, caret at 0; activates and refreshes.
    void Clear();
    void Focus();
    void RefreshFocus();
    // The field's interactable switch, then the button refreshed.
    void ToggleInteraction(bool enable);
    // An empty field disables the button; a disabled field never enables it.
    void RefreshActivateButton();
    // World point at the centre of the typed text.
    Platform::Vector3 GetInputPosition() const;
    // Raises OnValidateClicked.
    void OnValidateButtonDidClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::u16string UpperCased(const std::u16string& text) const;
    // Removes the selected characters, the caret where they were; false when none were selected.
    bool DeleteSelection(TextInputField& field) const;
    void OnDeviceKey(Platform::UI::Input::KeyCode key);

    Platform::SubscriptionId _clickSubscription{};
    Platform::SubscriptionId _keySubscription{};
};

}  // namespace Vantle::UI
