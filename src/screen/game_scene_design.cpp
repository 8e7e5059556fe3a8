/*
 * Assembles the objects of the game screen and hands their addresses to one GameSceneController,
 * which works with them through raw pointers. The controller goes up first on the canvas, next to
 * a separate object for the game engine, and each later step adds its part to the canvas and fills
 * in fields of the controller. The controller is also how the steps pass results on: the feedback
 * step dereferences the coin counter, answer list, text field, card panel and picture panel, so
 * these must be set before it runs. Moving a step up can therefore turn a filled pointer into a
 * null one.
 */
#include "screen/game_scene_design.h"

#include <memory>
#include <string>
#include <utility>

#include "ads/ads_helper.h"
#include "ui/crosspromo/crosspromo_cell.h"
#include "ui/crosspromo/crosspromo_video_interstitial.h"
#include "ui/crosspromo/crosspromo_video_promotion.h"
#include "framework/localisation/localizer.h"
#include "framework/navigation/navigation.h"
#include "game/engine/game_engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "screen/game_scene_card.h"
#include "screen/game_scene_controller.h"
#include "screen/game_scene_play_area.h"
#include "ui/answers/answers_design.h"
#include "ui/feedback/feedback_design.h"
#include "ui/panels/card_panel.h"
#include "ui/panels/end_game_view.h"
#include "ui/panels/picture_panel.h"
#include "ui/panels/progress_panel_design.h"
#include "ui/popups/coins_animator.h"
#include "ui/popups/daily_reward_popup.h"
#include "ui/popups/free_coins_popup.h"
#include "ui/popups/hint_popup.h"
#include "ui/popups/message_popup.h"
#include "ui/popups/privacy_popup.h"
#include "ui/popups/promote_hint_popup.h"
#include "ui/popups/rating_popup.h"
#include "ui/popups/reward_popup.h"
#include "ui/popups/settings_popup.h"

namespace Vantle::Screens {

using namespace Platform;
using namespace Platform::UI;
namespace UI = Vantle::UI;
using Controllers::GameSceneController;
namespace Popups = Vantle::UI::MessagePopup;

namespace {

// The tutorial's steps, one paragraph each, in the popup's body.
std::u16string TutorialText() {
    // The blank line goes in front of a step, and only once some text is there, so the body
    // neither starts nor ends with a gap. Four non-empty steps give three separators; if the first
    // string came back empty, the second step would still start at the top.
    std::u16string text;
    for (const char* key : {"lbl.tuto.step1", "lbl.tuto.step2", "lbl.tuto.step3", "lbl.tuto.step4"}) {
        if (!text.empty()) text += u"\n\n";
        text += Korvane::Core::Localization::Localizer::String(key);
    }
    return text;
}

// Three popups from the same template, told apart by their keys. Create returns a reference, and
// the controller keeps its address without owning the popup.
void BuildMessagePopups(GameObject& canvas, GameSceneController& controller) {
    controller.errorPopup = &Popups::Create(
        canvas, {.name = "ErrorPopup", .titleKey = "lbl.popup.error.title", .bodyKey = "lbl.popup.error.msg", .actionKey = "btn.retry"});
    // The body key stays empty because the tutorial's text is joined from four strings, and one
    // key could not name it. The card gets its own size here, where the other two popups keep the
    // default.
    controller.tutoPopup = &Popups::Create(canvas, {.name = "TutoPopup",
                                                    .titleKey = "lbl.tuto.title",
                                                    .bodyKey = {},
                                                    .actionKey = "btn.tuto.play",
                                                    .cardSize = {480, 800}});
    // This needs the popup to exist already, so it follows Create. The text is composed once, when
    // the scene is built.
    Popups::BodyOf(*controller.tutoPopup).SetText(TutorialText());
    controller.whatsNewPopup = &Popups::Create(canvas, {.name = "WhatsNewPopup",
                                                        .titleKey = "lbl.whatsnew.title",
                                                        .bodyKey = "lbl.whatsnew.content",
                                                        .actionKey = "btn.continue"});
}

// None of these popups is given another one here, so they do not depend on each other. The
// end-of-levels view needs two of them, and BuildGameScene links those afterwards.
void BuildPopups(GameObject& canvas, GameSceneController& controller) {
    BuildMessagePopups(canvas, controller);
    controller.hintPopup = &UI::HintPopup::Create(canvas);
    controller.promoteHintPopup = &UI::PromoteHintPopup::Create(canvas);
    controller.rewardPopup = &UI::RewardPopup::Create(canvas);
    controller.dailyRewardPopup = &UI::DailyRewardPopup::Create(canvas);
    controller.freeCoinsPopup = &UI::FreeCoinsPopup::Create(canvas);
    controller.settingsPopup = &UI::SettingsPopup::Create(canvas);
    controller.ratingPopup = &UI::RatingPopup::Create(canvas);
    controller.privacyPopup = &UI::PrivacyPopup::Create(canvas);
}

// The overlays that fly guesses and coins across the card, the list and the counter.
void BuildFeedback(GameObject& canvas, GameSceneController& controller) {
    // The coins animator is built first because the validation animator below takes it by
    // reference, together with the counter it is tied to.
    controller.coinsAnimator = &UI::CoinsAnimator::Create(canvas, *controller.coinCounter);
    UI::AnswerAnimator& answers = UI::AnswersDesign::BuildAnswerAnimator(canvas);
    UI::HighlightAnimator& highlight = UI::AnswersDesign::BuildHighlightAnimator(canvas);
    // Everything is passed by reference, so each pointer dereferenced here must be set by now. The
    // picture goes in as the rectangle of its object, reached through the picture panel.
    controller.validationAnimator = &UI::FeedbackDesign::Build(
        canvas, {.answerAnimator = answers,
                 .highlightAnimator = highlight,
                 .answerList = *controller.answerList,
                 .textfield = *controller.textfield,
                 .coinsAnimator = *controller.coinsAnimator,
                 .coinCounter = *controller.coinCounter,
                 .backgroundCardPanel = *controller.cardPanel->backgroundCardPanel.Get(),
                 .picture = RectOf(controller.picturePanel->picture->GetGameObject())});
}

// The view of the end of all levels, with the maker's other apps as rows.
void BuildEndGameView(GameObject& canvas, GameSceneController& controller) {
    UI::EndGameView& view = UI::EndGameView::Create(canvas);
    // The template runs once for each app row the view asks for. It reads the collection's width
    // at that moment, so a row is as wide as the list is then, and it moves the shared pointer on
    // into the cell.
    view.m_cellTemplate = [](GameObject& collection, std::shared_ptr<Tandrel::Crosspromo::CrosspromoApp> app) {
        UI::CrosspromoCell::Create(collection, RectOf(collection).Size().x).Setup(std::move(app));
    };
    controller.endgameView = &view;
}

// The promotion video may stand in for an interstitial between levels.
void BuildCrosspromoVideo(GameObject& canvas) {
    // The interstitial object is created before the promotion is registered with the ads helper,
    // so the helper is not given a promotion whose view is still to be built.
    Tandrel::Crosspromo::UI::CrosspromoVideoInterstitial::Create(canvas);
    Appendix::AdsHelper::SetInterstitialVideoPromotion(std::make_shared<Appendix::CrosspromoVideoPromotion>());
}

// Returns the controller and hands the canvas back through the reference parameter, since the
// later steps need both.
GameSceneController& BuildController(Scene scene, GameObject*& canvas) {
    canvas = GameObject::Create("GameCanvas", scene);
    RectOf(*canvas);
    canvas->AddComponent<Canvas>()->FitScreen();
    // The tag comes from Navigation's own constant, so the two sides cannot drift apart through a
    // retyped string.
    canvas->SetTag(std::string(Korvane::Core::Controllers::Scenes::Navigation::SceneControllerTag));
    auto* controller = canvas->AddComponent<GameSceneController>();
    controller->canvas = canvas;
    // The engine sits on its own object in the scene and not on the canvas, so it is reached
    // through this pointer.
    controller->gameEngine = GameObject::Create("GameEngine", scene)->AddComponent<Controllers::GameEngine>();
    return *controller;
}

}  // namespace

// The canvas pointer is null until BuildController fills it, so that call has to stay first.
void BuildGameScene(Scene scene) {
    GameObject* canvas = nullptr;
    GameSceneController& controller = BuildController(scene, canvas);
    BuildBackgroundPanel(*canvas, controller);
    BuildCardPanels(*canvas, controller);
    BuildPlayArea(*canvas, controller);
    BuildTopBar(*canvas, controller);
    BuildFeedback(*canvas, controller);
    controller.progressPanel = &UI::ProgressPanelDesign::Build(*canvas);
    BuildEndGameView(*canvas, controller);
    BuildPopups(*canvas, controller);
    // The view was created before the popups, when these two pointers were still null. They are
    // copied only now, after BuildPopups; copied earlier, the view would keep null.
    controller.endgameView->m_settingsPopup = controller.settingsPopup;
    controller.endgameView->m_privacyPopup = controller.privacyPopup;
    BuildCrosspromoVideo(*canvas);
}

}  // namespace Vantle::Screens
