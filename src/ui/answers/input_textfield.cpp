/*
 * Turns key presses and whole guesses into edits of a TextInputField, which holds the text, caret
 * and selection. An edit reads the text, changes a copy, writes it back and only then sets the
 * caret, because the field clamps the caret to the text it holds at that moment. Edits from the
 * keyboard end by activating the field and refreshing the validate button, whose state depends on
 * the text. Button clicks and the Enter key meet in OnValidateButtonDidClick, and both are
 * listened to only between OnEnable and OnDisable.
 */
#include "ui/answers/input_textfield.h"

#include <algorithm>

#include "framework/localisation/localizer.h"
#include "ui/keyboard/pointer_reach.h"

namespace Vantle::UI {

namespace {

using Korvane::Core::Localization::Localizer;

}  // namespace

std::u16string InputTextfield::GetInput() const {
    const TextInputField* field = inputField.Get();
    return field == nullptr ? std::u16string() : field->Text();
}

std::u16string InputTextfield::UpperCased(const std::u16string& text) const {
    return Localizer::Shared().GameLocale().Culture().ToUpper(text);
}

void InputTextfield::SetInputText(const std::u16string& input) {
    if (TextInputField* field = inputField.Get()) field->SetText(UpperCased(input));
}

void InputTextfield::SetInput(const std::u16string& input) {
    Clear();
    if (TextInputField* field = inputField.Get()) {
        field->SetText(UpperCased(input));
        // The length is read back from the field, since SetText may have cut the input at the
        // limit.
        field->SetCaretPosition(field->Text().size());
    }
    Focus();
    RefreshActivateButton();
}

// A selection made backwards has its focus before its anchor, hence min and max. In "PLANET" with
// anchor 4 and focus 1, positions 1 to 3 go, leaving "PET" with the caret at 1 and nothing
// selected.
bool InputTextfield::DeleteSelection(TextInputField& field) const {
    if (!field.HasSelection()) return false;
    const std::size_t from = std::min(field.SelectionAnchorPosition(), field.SelectionFocusPosition());
    const std::size_t to = std::max(field.SelectionAnchorPosition(), field.SelectionFocusPosition());
    std::u16string text = field.Text();
    text.erase(from, to - from);
    field.SetText(UpperCased(text));
    field.SetCaretPosition(from);
    return true;
}

void InputTextfield::AppendInput(char16_t input) {
    if (TextInputField* field = inputField.Get()) {
        // The selection goes before the caret and length are read: it moves the caret, and it
        // makes room, so a full field of 40 with 3 selected still accepts a character and ends at
        // 38.
        DeleteSelection(*field);
        std::u16string text = field->Text();
        const std::size_t caret = field->CaretPosition();
        if (text.size() < field->characterLimit) {
            text.insert(caret, 1, input);
            field->SetText(UpperCased(text));
            field->SetCaretPosition(caret + 1);
        }
    }
    Focus();
    RefreshActivateButton();
}

void InputTextfield::BackspaceInput() {
    TextInputField* field = inputField.Get();
    // DeleteSelection does its work inside the condition; when it removed something, the
    // single-character branch is skipped. A caret at 0 deletes nothing.
    if (field != nullptr && !field->Text().empty() && !DeleteSelection(*field)) {
        if (const std::size_t caret = field->CaretPosition(); caret > 0) {
            std::u16string text = field->Text();
            text.erase(caret - 1, 1);
            field->SetText(text);
            field->SetCaretPosition(caret - 1);
        }
    }
    Focus();
    RefreshActivateButton();
}

void InputTextfield::Clear() {
    if (TextInputField* field = inputField.Get()) {
        field->SetText(u"");
        field->SetCaretPosition(0);
    }
    Focus();
    RefreshActivateButton();
}

void InputTextfield::Focus() {
    if (TextInputField* field = inputField.Get()) field->ActivateInputField();
}

void InputTextfield::RefreshFocus() { Focus(); }

void InputTextfield::ToggleInteraction(bool enable) {
    if (canvasGroup) canvasGroup->SetInteractable(enable);
    RefreshActivateButton();
}

void InputTextfield::RefreshActivateButton() {
    Platform::UI::Button* button = validateButton.Get();
    if (button == nullptr) return;
    const bool fieldInteractable = !canvasGroup || canvasGroup->Interactable();
    const bool empty = GetInput().empty();
    // Three cases: an empty text disables the button whatever the field's state, a text in an
    // interactable field enables it, and a text in a disabled field leaves the button as it was. A
    // missing canvasGroup counts as interactable.
    if (fieldInteractable || empty) button->SetInteractable(!empty);
}

Platform::Vector3 InputTextfield::GetInputPosition() const {
    const TextInputField* field = inputField.Get();
    Platform::UI::RectTransform* viewport = field == nullptr ? nullptr : field->TextViewport();
    if (viewport == nullptr) return GetTransform().Position();
    const Platform::UI::Rect area = viewport->GetRect();
    // A viewport implies a textComponent, so it needs no check here. The text starts at the left
    // edge: with area.x at -150 and a text 80 wide, the centre is at -110.
    const float textWidth = field->Text().empty() ? 0 : field->textComponent->PreferredWidth();
    return viewport->LocalToWorld({area.x + textWidth / 2, area.y + area.height / 2, 0});
}

void InputTextfield::OnValidateButtonDidClick() { OnValidateClicked.Invoke(); }

void InputTextfield::OnEnable() {
    if (Platform::UI::Button* button = validateButton.Get()) {
        _clickSubscription = button->onClick.Subscribe([this] { OnValidateButtonDidClick(); });
    }
    _keySubscription = Platform::UI::Input::OnKeyPressed().Subscribe([this](Platform::UI::Input::KeyCode key) { OnDeviceKey(key); });
    // The button may come from the design enabled over an empty field.
    RefreshActivateButton();
}

// The callbacks capture this, so they must not outlive the enabled state. The click id belongs to
// the button held in OnEnable, so validateButton has to stay the same until here.
void InputTextfield::OnDisable() {
    if (Platform::UI::Button* button = validateButton.Get()) button->onClick.Unsubscribe(_clickSubscription);
    Platform::UI::Input::OnKeyPressed().Unsubscribe(_keySubscription);
}

// Enter stands for the validate button, under the same rule: only while it could be pressed.
void InputTextfield::OnDeviceKey(Platform::UI::Input::KeyCode key) {
    if (key != Platform::UI::Input::KeyCode::Enter) return;
    const Platform::UI::Button* button = validateButton.Get();
    if (button != nullptr && button->IsInteractable() && IsReachable(button->GetGameObject())) OnValidateButtonDidClick();
}

}  // namespace Vantle::UI
