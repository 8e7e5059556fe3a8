/*
 * Creates the game screen's widgets under one canvas, stores pointers to them in the
 * GameSceneController and connects the buttons to its click handlers. BuildTopBar and
 * BuildPlayArea are the entry points and can run independently of each other. Inside the play area
 * order matters: the input row comes last because its panel reads the keyboard that was stored in
 * the controller just before.
 */
#include "screen/game_scene_play_area.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "screen/layout.h"
#include "ui/answers/answer_list.h"
#include "ui/answers/answers_design.h"
#include "ui/answers/input_panel.h"
#include "ui/answers/input_textfield.h"
#include "ui/keyboard/keyboard_design.h"
#include "ui/popups/currency_counter.h"
#include "ui/popups/hint_joker_button.h"
#include "ui/popups/popup_design.h"

namespace Vantle::Screens {

using namespace Platform;
using namespace Platform::UI;
using Controllers::GameSceneController;
namespace Design = Vantle::UI::PopupDesign;

namespace {

// Positions relative to the screen's centre (540 × 960): the list fills the room between the
// card and the input row, which sits on the keyboard.
constexpr Vector2 AnswerListPosition{0, 66};
constexpr Vector2 AnswerListSize{500, 300};
// With centred pivots the row spans x from 53 - 207 = -154 to 260 and the hint button from -260 to
// -164. That leaves a gap of 10 between them and equal margins at both screen edges, so change
// these values together.
constexpr Vector2 InputRowPosition{53, -136};
constexpr Vector2 InputRowSize{414, 60};
constexpr Vector2 HintButtonPosition{-212, -132};

// Runs the controller's handler if the controller is still there.
template <void (GameSceneController::*Handler)()>
void WireButton(Button& button, GameSceneController& controller) {
    // The handler is a template argument, so the closure stores just the Ref; a click after the
    // controller has gone does nothing.
    button.onClick.Subscribe([ref = Ref<GameSceneController>(&controller)] {
        if (GameSceneController* game = ref.Get()) (game->*Handler)();
    });
}

void BuildSettingsButton(GameObject& canvas, GameSceneController& controller) {
    GameObject& object = CreateUIObject("SettingsButton", canvas);
    // Anchor and pivot are both the top left corner, so {10, -10} insets the button by 10 to the
    // right and 10 down.
    controller.settingsButton = &Layout::PlaceAt(object, {0, 1}, {0, 1}, {10, -10}, {60, 60});
    auto* image = object.AddComponent<Image>();
    image->SetSprite(Design::LoadSprite("ui/screen/settings.svg"));
    image->SetColor(Design::Muted);
    WireButton<&GameSceneController::OnSettingsButtonDidClick>(*object.AddComponent<Button>(), controller);
}

void BuildCoinCounter(GameObject& canvas, GameSceneController& controller) {
    UI::CurrencyCounter& counter = UI::CurrencyCounter::Create(canvas);
    GameObject& object = counter.GetGameObject();
    Layout::PlaceAt(object, {1, 1}, {1, 1}, {-10, -10}, {150, 52});
    Button* button = object.GetComponent<Button>();
    // Reuses a Button the counter already carries, so that one click does not pass through two of
    // them.
    if (button == nullptr) button = object.AddComponent<Button>();
    WireButton<&GameSceneController::OnCoinsCounterDidClick>(*button, controller);
    controller.coinCounter = &counter;
}

CanvasGroup& GroupOf(GameObject& object) {
    auto* group = object.GetComponent<CanvasGroup>();
    return group != nullptr ? *group : *object.AddComponent<CanvasGroup>();
}

void BuildInputRow(GameObject& canvas, GameSceneController& controller) {
    UI::InputTextfield& textfield = UI::AnswersDesign::BuildInputTextfield(canvas, InputRowPosition, InputRowSize);
    controller.textfield = &textfield;
    UI::HintJokerButton& hint = UI::HintJokerButton::Create(canvas);
    Design::Place(hint.GetGameObject(), HintButtonPosition, {96, 96});
    WireButton<&GameSceneController::OnHintButtonDidClick>(hint.Button(), controller);
    controller.hintJokerButton = &hint;

    auto* panel = textfield.GetGameObject().AddComponent<UI::InputPanel>();
    // The panel gets the canvas groups of the four parts of the input area. The text field's
    // validate button must already be set here, since it is dereferenced without a check.
    panel->canvasGroupInput = textfield.canvasGroup.Get();
    panel->canvasGroupHintButton = &GroupOf(hint.GetGameObject());
    panel->canvasGroupValidateButton = &GroupOf(textfield.validateButton->GetGameObject());
    panel->canvasGroupVirtualKeyboard = controller.keyboard->canvasGroup.Get();
    controller.inputPanel = panel;
}

}  // namespace

void BuildTopBar(GameObject& canvas, GameSceneController& controller) {
    BuildSettingsButton(canvas, controller);
    BuildCoinCounter(canvas, controller);
}

void BuildPlayArea(GameObject& canvas, GameSceneController& controller) {
    controller.answerList = &UI::AnswersDesign::BuildAnswerList(canvas, AnswerListPosition, AnswerListSize);
    // Must precede BuildInputRow, which dereferences controller.keyboard.
    controller.keyboard = &UI::KeyboardDesign::Build(canvas, RectOf(canvas));
    BuildInputRow(canvas, controller);
}

}  // namespace Vantle::Screens
