// The feedback overlays built in code where an editor would lay them out: the picture's bubble
// with its shockwave ring, the congratulation title, the cloud of a wrong guess and the confetti
// of a completed level, joined to the widgets they animate.
#pragma once

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "ui/feedback/validation_animator.h"

namespace Vantle::UI::FeedbackDesign {

// What the feedback animates and where the level's card and picture lie.
struct Widgets {
    AnswerAnimator& answerAnimator;
    HighlightAnimator& highlightAnimator;
    AnswerList& answerList;
    InputTextfield& textfield;
    CoinsAnimator& coinsAnimator;
    CurrencyCounter& coinCounter;
    Platform::UI::RectTransform& backgroundCardPanel;
    Platform::UI::RectTransform& picture;
};

// Builds the overlays under `canvas` (drawn above what was placed there before) and the
// animator that choreographs them.
ValidationAnimator& Build(Platform::GameObject& canvas, const Widgets& widgets);

}  // namespace Vantle::UI::FeedbackDesign
