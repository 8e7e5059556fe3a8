/*
 * Keeps a text with its anchor and focus, and mirrors it in a label, a placeholder and a caret
 * bar. A new text is shown and fitted at once, while the caret is only marked as moved. LateUpdate
 * then places it once, however many edits the frame brought. Anchor and focus never pass the end
 * of the text, which PlaceCaret relies on when it cuts the prefix.
 */
#include "ui/answers/text_input_field.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace Vantle::UI {

namespace {

// A long guess shrinks its text rather than running out of the field, down to this share.
constexpr float SmallestFontShare = 0.5f;

}  // namespace

void TextInputField::SetText(std::u16string text) {
    if (text.size() > characterLimit) text.resize(characterLimit);
    _text = std::move(text);
    _anchor = std::min(_anchor, _text.size());
    _focus = std::min(_focus, _text.size());
    ShowText();
}

void TextInputField::SetCaretPosition(std::size_t position) { Select(position, position); }

void TextInputField::Select(std::size_t anchor, std::size_t focus) {
    _anchor = std::min(anchor, _text.size());
    _focus = std::min(focus, _text.size());
    _caretMoved = true;
}

void TextInputField::ActivateInputField() {
    _active = true;
    _caretMoved = true;
}

void TextInputField::DeactivateInputField() {
    _active = false;
    _caretMoved = true;
}

Platform::UI::RectTransform* TextInputField::TextViewport() const {
    Platform::UI::Label* text = textComponent.Get();
    return text == nullptr ? nullptr : &text->Rect();
}

void TextInputField::LateUpdate() {
    if (!_caretMoved) return;
    _caretMoved = false;
    PlaceCaret();
}

void TextInputField::ShowText() {
    _caretMoved = true;
    if (auto* hint = placeholder.Get()) hint->SetEnabled(_text.empty());
    Platform::UI::Label* text = textComponent.Get();
    if (text == nullptr) return;
    text->SetText(_text);
    FitText(*text);
}

void TextInputField::FitText(Platform::UI::Label& text) const {
    // Measuring starts from the full size again, or a text shrunk earlier would not grow back.
    // With 300 available, a text needing 400 gets 26 × 0.75 = 19.5; one needing 800 stops at half,
    // 13.
    text.SetFontSize(fontSize);
    const float available = text.Rect().GetRect().width;
    const float needed = _text.empty() ? 0 : text.PreferredWidth();
    if (needed <= available || needed <= 0) return;
    text.SetFontSize(fontSize * std::max(SmallestFontShare, available / needed));
}

// The caret stands after the character before it; measuring the text up to the caret gives the
// place, whatever the font does with kerning.
void TextInputField::PlaceCaret() {
    Platform::UI::Label* text = textComponent.Get();
    Platform::UI::Image* bar = caret.Get();
    if (bar == nullptr) return;
    bar->SetEnabled(_active && text != nullptr);
    if (text == nullptr) return;
    float prefixWidth = 0;
    if (_focus == _text.size()) {
        prefixWidth = _text.empty() ? 0 : text->PreferredWidth();
    } else {
        // The label briefly holds only the prefix so that it can be measured, and gets the whole
        // text back before the method goes on. A caret at the end needs no such swap.
        text->SetText(_text.substr(0, _focus));
        prefixWidth = _focus == 0 ? 0 : text->PreferredWidth();
        text->SetText(_text);
    }
    const Platform::UI::Rect viewport = text->Rect().GetRect();
    // A text too long even at half size would carry the caret out of the field, so it stops at the
    // right edge.
    const float x = std::min(viewport.x + prefixWidth, viewport.x + viewport.width);
    const Platform::Vector3 local{x, viewport.Center().y, 0};
    bar->GetTransform().SetPosition(text->Rect().LocalToWorld(local));
}

}  // namespace Vantle::UI
