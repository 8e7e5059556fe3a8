// The answer field, the answer list and the two overlays as the game screen lays them out, built
// in code where an editor would.
#pragma once

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "ui/answers/answer_animator.h"
#include "ui/answers/answer_list.h"
#include "ui/answers/highlight_animator.h"
#include "ui/answers/input_textfield.h"

namespace Vantle::UI::AnswersDesign {

inline constexpr int CellCount = 7;

// The input field (a rounded bar with the text and the caret) and its validate button, side by
// side in a row of `size`, centred at `position` of `parent`. The field's `canvasGroup` and the
// opacity group on the validate button's object are the ones the input panel fades.
InputTextfield& BuildInputTextfield(Platform::GameObject& parent, Platform::Vector2 position, Platform::Vector2 size);
// The seven ranked cells with their spacers in a column of `size`, centred at `position`.
AnswerList& BuildAnswerList(Platform::GameObject& parent, Platform::Vector2 position, Platform::Vector2 size);
// The bubble and the highlight, drawn above everything placed under `parent` before them.
AnswerAnimator& BuildAnswerAnimator(Platform::GameObject& parent);
HighlightAnimator& BuildHighlightAnimator(Platform::GameObject& parent);

}  // namespace Vantle::UI::AnswersDesign
