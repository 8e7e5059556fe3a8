/*
 * Shows and hides the end screen and builds its object tree. Create lays out the overlay, rays,
 * texts, menu button and the collection for promoted apps; Display then activates the container,
 * requests promotions, fills the collection with whatever is available now and starts the rays.
 * When the service later reports native promotions ready, the subscription runs SetupCrosspromo
 * again while the view is displayed. Dismiss and OnDisable both drop that subscription and the
 * rays' tween. The popups and the cell factory have to be assigned after Create.
 */
#include "ui/panels/end_game_view.h"

#include "crosspromo/crosspromo.h"
#include "crosspromo/crosspromo_helper.h"
#include "framework/localisation/localizer.h"
#include "game/data/constants.h"
#include "platform/core/transform_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "ui/crosspromo/crosspromo_cell.h"
#include "ui/popups/popup_design.h"
#include "ui/sound/button_feedback.h"

namespace Vantle::UI {

namespace {

using Korvane::Core::Localization::Localizer;
using Tandrel::Crosspromo::Crosspromo;
using Platform::UI::TextAnchor;
namespace Design = PopupDesign;

constexpr double RaysTurnSeconds = 10;
constexpr std::int32_t PromotedSlots = 2;
constexpr float PromotedCellHeight = CrosspromoCell::Height;
constexpr float PromotedCellSpacing = 12;

}  // namespace

void EndGameView::Display() {
    if (auto* container = m_container.Get()) container->SetActive(true);
    _isDisplay = true;
    if (Appendix::CrosspromoHelper::ServiceAvailable()) {
        // The promotions may become ready after this call, so Display also subscribes to the ready
        // event; SetupCrosspromo below covers those already available.
        Crosspromo::Instance().RequestNative(Appendix::Constants::Crosspromo_NativePlacement_EndGame, PromotedSlots, 0);
        WatchNativePromotions();
    }
    SetupCrosspromo();
    // Display can run twice without a Dismiss, and a second endless turn on the same object would
    // come on top of the first.
    StopRays();
    if (auto* rays = m_rays.Get()) {
        // A full 360 degrees ends at the angle it began with, so restarting the loop shows no
        // jump; 10 seconds a turn is 36 degrees a second.
        Platform::Tweens::RotateZBy(rays->GetGameObject(), 360, RaysTurnSeconds).SetLoops(-1, Platform::LoopType::Restart);
    }
}

void EndGameView::Dismiss() {
    if (auto* container = m_container.Get()) container->SetActive(false);
    _isDisplay = false;
    StopWatching();
    StopRays();
}

// Unlike Dismiss, this leaves _isDisplay and the container as they are.
void EndGameView::OnDisable() {
    StopWatching();
    StopRays();
}

void EndGameView::StopRays() {
    if (auto* rays = m_rays.Get()) Platform::Tweens::CancelAll(&rays->GetGameObject());
}

void EndGameView::WatchNativePromotions() {
    // An id other than None means a subscription is already held, so repeated displays do not
    // stack handlers.
    if (_nativeReady != Platform::SubscriptionId::None) return;
    Crosspromo& service = Crosspromo::Instance();
    _watched = &service;
    _nativeReady = service.OnCrosspromoNativeReady.Subscribe([this] {
        if (_isDisplay) SetupCrosspromo();
    });
}

void EndGameView::StopWatching() {
    // The service may be gone already at shutdown; then there is nothing to leave.
    if (Crosspromo* service = _watched.Get()) service->OnCrosspromoNativeReady.Unsubscribe(_nativeReady);
    _watched = nullptr;
    _nativeReady = Platform::SubscriptionId::None;
}

void EndGameView::SetupCrosspromo() {
    // Old cells go first, whatever follows, so that a second fill does not double the rows.
    Platform::GameObject* collection = m_crosspromoCollection.Get();
    if (collection != nullptr) {
        for (Platform::GameObject* cell : collection->Children()) Platform::Destroy(cell);
    }
    // An unassigned cell factory is an empty std::function, and calling it would throw; the
    // section is hidden instead.
    if (!Appendix::CrosspromoHelper::NativeAvailable() || collection == nullptr || !m_cellTemplate) {
        ShowCrosspromo(false);
        return;
    }
    const Crosspromo::Apps apps = Crosspromo::Instance().ShowNative(0);
    for (const auto& app : apps) m_cellTemplate(*collection, app);
    ShowCrosspromo(!apps.empty());
}

void EndGameView::ShowCrosspromo(bool shown) {
    for (const auto& object : m_crosspromoRelatedObjects) {
        if (auto* related = object.Get()) related->SetActive(shown);
    }
    // The column sits at the lower edge when promotions are shown and is centred when there are
    // none.
    if (auto* layout = m_verticalLayoutGroup.Get()) layout->childAlignment = shown ? TextAnchor::LowerCenter : TextAnchor::MiddleCenter;
}

void EndGameView::OnMenuButtonClicked() {
    Appendix::PlayButtonFeedback();
    SettingsPopup* settings = m_settingsPopup.Get();
    if (settings == nullptr) return;
    // The closure keeps its own copy of the reference rather than the view, and looks the popup up
    // only when it is called.
    Platform::Ref<PrivacyPopup> privacy = m_privacyPopup;
    settings->Display({}, [privacy] {
        if (auto* popup = privacy.Get()) popup->Display({});
    });
}

EndGameView& EndGameView::Create(Platform::GameObject& canvas) {
    Platform::GameObject& root = Platform::UI::CreateUIObject("EndGameView", canvas);
    Platform::UI::RectTransform& rootRect = Platform::UI::RectOf(root);
    // Anchors at opposite corners with zero offsets stretch the root over the whole canvas.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetOffsetMin({0, 0});
    rootRect.SetOffsetMax({0, 0});
    auto* view = root.AddComponent<EndGameView>();

    Platform::GameObject& container = Design::Overlay(root, "Container");
    container.GetComponent<Platform::UI::Image>()->SetColor({0x1E / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1});
    view->m_container = &container;
    Platform::UI::Image& rays = Design::PictureImage(container, "Rays", Design::LoadSprite("ui/panels/rays.svg"), {0, 160}, {900, 900});
    view->m_rays = &rays.Rect();

    Platform::GameObject& column = Platform::UI::CreateUIObject("Content", container);
    Design::Place(column, {0, 0}, {500, 860});
    auto* layout = column.AddComponent<Platform::UI::VerticalLayoutGroup>();
    layout->spacing = 24;
    layout->childAlignment = TextAnchor::MiddleCenter;
    view->m_verticalLayoutGroup = layout;
    Design::OneLine(Design::TextLabel(column, "Title", 40, {0, 0}, {480, 60}, true)).SetText(Localizer::String("lbl.endgame.title"));
    Design::TextLabel(column, "Message", 24, {0, 0}, {460, 120}).SetText(Localizer::String("lbl.endgame.msg"));
    Platform::UI::Button& menu = Design::PushButton(column, "MenuButton", Design::Primary, {0, 0}, {240, 64});
    Design::LabelOf(menu).SetText(Localizer::String("btn.menu"));
    menu.onClick.Subscribe([view] { view->OnMenuButtonClicked(); });

    Platform::UI::Label& promoted = Design::OneLine(Design::TextLabel(column, "CrosspromoTitle", 24, {0, 0}, {460, 40}, true));
    promoted.SetText(Localizer::String("lbl.endgame.crosspromo"));
    // One promoted app per row, as wide as the collection: the placement's two apps stacked.
    Platform::GameObject& cells = Platform::UI::CreateUIObject("CrosspromoCollection", column);
    // Two cells with one gap between them: 2 * Height + 12.
    Design::Place(cells, {0, 0}, {460, PromotedSlots * PromotedCellHeight + (PromotedSlots - 1) * PromotedCellSpacing});
    auto* rows = cells.AddComponent<Platform::UI::VerticalLayoutGroup>();
    rows->spacing = PromotedCellSpacing;
    rows->childAlignment = TextAnchor::UpperCenter;
    view->m_crosspromoCollection = &cells;
    // Heading and collection are switched together, so no heading stands over an empty list.
    view->m_crosspromoRelatedObjects = {&promoted.GetGameObject(), &cells};
    return *view;
}

}  // namespace Vantle::UI
