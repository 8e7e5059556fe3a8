/*
 * Setup fills a cell's two labels, and RefreshState then gives them the colour and spacing of the
 * state. A masked answer becomes rich-text markup, where colour tags override the label's own
 * colour for the clear characters. GetContentPosition gives other components a world point over
 * the visible text.
 */
#include "ui/answers/answer_cell.h"

#include "platform/base/text.h"

namespace Vantle::UI {

namespace {

// Picture 0 of the label's picture set, tinted with the label's colour.
constexpr std::u16string_view PlaceholderMarkup = u"<sprite=0 tint=1>";
constexpr std::u16string_view HiddenMarkup = u"<size=+3>\u2022</size>";
constexpr std::u16string_view ClearOpen = u"<color=white>";
constexpr std::u16string_view ClearClose = u"</color>";

}  // namespace

void AnswerCell::Setup(std::int32_t rank, State state, const std::u16string& content) {
    if (auto* index = indexLabel.Get()) index->SetText(Platform::Text::ToUtf16(std::to_string(rank)));
    if (auto* text = contentLabel.Get()) {
        switch (state) {
            case State::Revealed: text->SetText(content); break;
            case State::HiddenNoHint: text->SetText(std::u16string(PlaceholderMarkup)); break;
            case State::Hidden: text->SetText(ProcessHiddenContent(content)); break;
        }
    }
    RefreshState(state);
}

void AnswerCell::RefreshState(State state) {
    const Platform::Color color = state == State::Revealed ? revealedColor : hiddenColor;
    // Set back to 0 for the other states, because a cell that was masked may be set up again as
    // revealed.
    const float spacing = state == State::Hidden ? HiddenCharacterSpacing : 0;
    if (auto* index = indexLabel.Get()) index->SetColor(color);
    if (auto* text = contentLabel.Get()) {
        text->SetColor(color);
        text->SetCharacterSpacing(spacing);
    }
}

std::u16string AnswerCell::ProcessHiddenContent(const std::u16string& content) {
    std::u16string markup;
    for (const char16_t c : content) {
        if (c == HiddenSymbol) {
            markup += HiddenMarkup;
            continue;
        }
        markup += ClearOpen;
        markup += c;
        markup += ClearClose;
    }
    return markup;
}

Platform::Vector3 AnswerCell::GetContentPosition() const {
    Platform::UI::Label* text = contentLabel.Get();
    if (text == nullptr) return GetTransform().Position();
    Platform::Vector3 point = text->GetTransform().LocalPosition();
    // Moves from the middle of the label's rect to the middle of its left-aligned text. Text 80
    // wide in a rect 200 wide gives (80 - 200) / 2 = -60. Another alignment would need another
    // formula.
    point.x += (text->RenderedSize().x - text->Rect().Size().x) / 2;
    return GetTransform().TransformPoint(point);
}

}  // namespace Vantle::UI
