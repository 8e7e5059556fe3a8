// A one-line text input field: the text, a caret and a selection (anchor and focus positions, in
// UTF-16 code units), a character limit, and a caret drawn while the field is active. It takes
// no typing of its own: its owner edits it (input_textfield.h).
#pragma once

#include <cstddef>
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Vantle::UI {

class TextInputField : public Platform::Component {
public:
    // The label that shows the text; its rectangle is the text viewport.
    Platform::Ref<Platform::UI::Label> textComponent;
    // Shown instead of the text while there is none.
    Platform::Ref<Platform::UI::Label> placeholder;
    // The caret bar, moved after the character before the caret.
    Platform::Ref<Platform::UI::Image> caret;
    // Longest text kept, in code units; longer texts are cut there. It is longer than any answer,
    // so a guess is never cut short, and it bounds what one guess costs to judge and save.
    std::size_t characterLimit = 40;
    // Size of the text while it fits; a longer text shrinks to fit the viewport, down to half.
    float fontSize = 26;

    const std::u16string& Text() const { return _text; }
    // Replaces the text (cut to the limit) and keeps caret and selection inside it.
    void SetText(std::u16string text);

    std::size_t CaretPosition() const { return _focus; }
    // Puts the caret there (clamped to the text), with an empty selection.
    void SetCaretPosition(std::size_t position);
    std::size_t SelectionAnchorPosition() const { return _anchor; }
    std::size_t SelectionFocusPosition() const { return _focus; }
    // Selects from anchor to focus (each clamped to the text); the caret is at the focus.
    void Select(std::size_t anchor, std::size_t focus);
    bool HasSelection() const { return _anchor != _focus; }

    // Shows the caret; the field stays active until deactivated.
    void ActivateInputField();
    void DeactivateInputField();
    bool IsFocused() const { return _active; }

    // The rectangle of the text area, or nullptr without a text label.
    Platform::UI::RectTransform* TextViewport() const;

protected:
    void LateUpdate() override;

private:
    void ShowText();
    void FitText(Platform::UI::Label& text) const;
    void PlaceCaret();

    std::u16string _text;
    std::size_t _anchor = 0;
    std::size_t _focus = 0;
    bool _active = false;
    bool _caretMoved = true;
};

}  // namespace Vantle::UI
