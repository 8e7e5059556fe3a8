/*
 * Offers coins for watching a rewarded video and, when one is available, a promoted app to install
 * or open. Create builds both offers once; Setup fills them and fits the card to whether an app
 * was found. The video button runs the action callback at once or starts a wait that the loaded
 * and failed events end. No coins are credited here: the callback and the cross-promotion service
 * take the offers further. The ways out in this class go through Dismiss, which ends the wait
 * first.
 */
#include "ui/popups/free_coins_popup.h"

#include <utility>

#include "crosspromo/crosspromo.h"
#include "crosspromo/crosspromo_helper.h"
#include "framework/localisation/localizer.h"
#include "game/data/constants.h"
#include "platform/base/text.h"
#include "platform/ui/canvas.h"
#include "ui/popups/message_popup.h"
#include "ui/popups/popup_design.h"
#include "ui/popups/popup_text.h"
#include "ui/popups/promotion_icon.h"
#include "ui/sound/button_feedback.h"

namespace Vantle::UI {

namespace {

using Korvane::Core::Localization::Localizer;
using Tandrel::Crosspromo::Crosspromo;
using Tandrel::Crosspromo::CrosspromoApp;
using namespace PopupDesign;

constexpr std::string_view CoinsFormat = "freecoins.popup.button.coins.format";

void SetText(const Platform::Ref<Platform::UI::Label>& label, std::u16string text) {
    if (auto* target = label.Get()) target->SetText(std::move(text));
}

constexpr float CardHeight = 560;
// How far the card's top and bottom edges come in when there is no promoted app to show.
constexpr float CelllessInset = 100;

// Parts of the card and their heights above its centre when the promoted app shows.
struct CardPart {
    std::string_view path;
    float y;
};
constexpr CardPart TopParts[] = {{"Title", 224}, {"VideoText", 170}, {"VideoButton", 95}};
// Assemble would leave this button at -280 + 140 = -140, overlapping the app's cell, which reaches
// from 5 down to -145; -220 puts it below.
constexpr CardPart BottomParts[] = {{"ActionButton", -220}};

// The card keeps its middle; without the promoted app it closes up around the video offer.
void FitCard(Platform::GameObject& card, bool withApp) {
    // Without an app the inset is 100: the card shrinks from 560 to 360, the title moves from 224
    // to 124 and the close button from -220 to -120, so both keep their distance from the card's
    // edge. Positions come from the constants, not from the current layout, so repeated calls
    // don't drift. The named children must exist.
    const float inset = withApp ? 0 : CelllessInset;
    Platform::UI::RectOf(card).SetSizeDelta({460, CardHeight - 2 * inset});
    for (const CardPart& part : TopParts) Platform::UI::RectOf(*card.FindChild(part.path)).SetAnchoredPosition({0, part.y - inset});
    for (const CardPart& part : BottomParts) Platform::UI::RectOf(*card.FindChild(part.path)).SetAnchoredPosition({0, part.y + inset});
}

void BuildVideoButton(FreeCoinsPopup& popup, Platform::GameObject& card) {
    TextLabel(card, "VideoText", 22, {0, 170}, {412, 60}).SetText(Localizer::String("lbl.popup.freecoins.video"));
    auto& video = PushButton(card, "VideoButton", Success, {0, 95}, {372, 76});
    video.onClick.Subscribe([target = &popup] { target->OnRewardedVideoButtonClicked(); });
    popup.m_videoButton = &video;
    Platform::UI::Label& reward = LabelOf(video);
    Platform::UI::RectOf(reward.GetGameObject()).SetAnchoredPosition({18, 0});
    popup.m_videoRewardLabel = &reward;
    popup.m_videoCoinIcon = &PictureImage(video.GetGameObject(), "Coin", LoadSprite("ui/popups/coin.svg"), {-40, 0}, {40, 40})
                                 .GetGameObject();
    Platform::UI::Image& loader = PictureImage(video.GetGameObject(), "Loader", LoadSprite("ui/popups/spinner.svg"), {0, 0}, {48, 48});
    loader.GetGameObject().SetActive(false);
    popup.m_videoLoader = &loader;
}

void BuildPromotedAppCell(FreeCoinsPopup& popup, Platform::GameObject& card) {
    auto& cellButton = PushButton(card, "CrosspromoCell", Secondary, {0, -70}, {412, 150});
    cellButton.onClick.Subscribe([target = &popup] { target->OnCrosspromoButtonClicked(); });
    Platform::GameObject& cell = cellButton.GetGameObject();
    // The cell has its own texts, so the label that PushButton adds is removed.
    Platform::Destroy(cell.FindChild("Label"));
    OneLine(TextLabel(cell, "Heading", 18, {0, 55}, {390, 28})).SetText(Localizer::String("lbl.popup.freecoins.crosspromo"));
    popup.m_iconPlaceholder = LoadSprite("ui/crosspromo/icon_placeholder.svg");
    // Three columns share the cell's 412 units, from -206 to 206: the icon from -194 to -106, the
    // texts from -100 to 120, the reward from 130 to 200.
    popup.m_crosspromoIconImage = &PictureImage(cell, "Icon", popup.m_iconPlaceholder, {-150, -12}, {88, 88});
    auto& name = OneLine(TextLabel(cell, "Name", 22, {10, 18}, {220, 32}, true));
    name.SetAlignment(Platform::UI::HorizontalAlignment::Left, Platform::UI::VerticalAlignment::Middle);
    popup.m_crosspromoNameLabel = &name;
    auto& description = TextLabel(cell, "Description", 17, {10, -32}, {220, 56});
    description.SetAlignment(Platform::UI::HorizontalAlignment::Left, Platform::UI::VerticalAlignment::Top);
    description.SetColor(Muted);
    popup.m_crosspromoDescriptionLabel = &description;
    popup.m_crosspromoRewardLabel = &OneLine(TextLabel(cell, "Reward", 22, {165, -12}, {70, 40}, true));
    popup.m_crosspromoCoinIcon = &PictureImage(cell, "Coin", LoadSprite("ui/popups/coin.svg"), {165, 22}, {28, 28}).GetGameObject();
    cell.SetActive(false);
    popup.m_crosspromoCell = &cell;
}

}  // namespace

FreeCoinsPopup& FreeCoinsPopup::Create(Platform::GameObject& canvas) {
    auto& popup = MessagePopup::Build<FreeCoinsPopup>(
        canvas, {"FreeCoinsPopup", "lbl.popup.freecoins.title", {}, "btn.close", Platform::Vector2{460, CardHeight}, false});
    Platform::GameObject& card = MessagePopup::CardOf(popup);
    // The two offers take the body's place. BodyOf must not be called on this popup afterwards,
    // since it uses the child without a check.
    Platform::Destroy(card.FindChild("Body"));
    BuildVideoButton(popup, card);
    BuildPromotedAppCell(popup, card);
    Platform::UI::Button& close = MessagePopup::ActionButtonOf(popup);
    close.GetComponent<Platform::UI::Image>()->SetColor(Secondary);
    close.onClick.Subscribe([target = &popup] { target->OnCloseButtonClicked(); });
    // Comes after both builders, because FitCard looks up the video text and button by name.
    FitCard(card, false);
    return popup;
}

void FreeCoinsPopup::Setup(std::int32_t reward) {
    SetText(m_videoRewardLabel, LocalizedWithNumber(CoinsFormat, reward));
    // Dismiss stops the spinner but leaves the button off, so a popup closed during a wait gets it
    // back here.
    if (auto* button = m_videoButton.Get()) button->SetInteractable(true);
    m_videoLoading = false;
    ToggleLoader(false);
    SetupPromotedApp();
}

void FreeCoinsPopup::SetupPromotedApp() {
    m_crosspromoApp.reset();
    // An icon still loading for the previous app could otherwise end up in the new app's cell.
    _iconLoad.Cancel();
    if (Appendix::CrosspromoHelper::NativeAvailable()) {
        Crosspromo::Apps apps = Crosspromo::Instance().ShowNative(0);
        if (!apps.empty() && apps.front()) m_crosspromoApp = apps.front();
    }
    SetShown(m_crosspromoCell, m_crosspromoApp != nullptr);
    FitCard(MessagePopup::CardOf(*this), m_crosspromoApp != nullptr);
    if (m_crosspromoApp) ShowPromotedApp(*m_crosspromoApp);
}

void FreeCoinsPopup::ShowPromotedApp(const CrosspromoApp& app) {
    SetText(m_crosspromoNameLabel, Platform::Text::ToUtf16(app.DisplayName));
    SetText(m_crosspromoDescriptionLabel, Platform::Text::ToUtf16(app.DisplayDescription));
    bool showsCoin = false;
    // An installed app shows its play text even if a reward exists for it; the coin appears just
    // for a known reward on an app not yet installed.
    if (app.Installed) {
        SetText(m_crosspromoRewardLabel, Platform::Text::ToUtf16(app.DisplayCTAPlay));
    } else if (auto reward = Crosspromo::Instance().GetRewardForAppInPlacement(
                   Appendix::Constants::Crosspromo_NativePlacement_FreeCoins, app.Id)) {
        SetText(m_crosspromoRewardLabel, LocalizedWithNumber(CoinsFormat, reward->Value));
        showsCoin = true;
    } else {
        SetText(m_crosspromoRewardLabel, Platform::Text::ToUtf16(app.DisplayCTAInstall));
    }
    SetShown(m_crosspromoCoinIcon, showsCoin);
    Platform::Ref<Platform::UI::Image> icon = m_crosspromoIconImage;
    _iconLoad.Start(*this, icon, app.LocalIconPath, [this, icon](bool loaded) {
        auto* image = icon.Get();
        // A failed load falls back to the placeholder, and the image is enabled so that it can be
        // seen. The reference is checked because the load may finish after the image has gone.
        if (loaded || !image) return;
        image->SetSprite(m_iconPlaceholder);
        image->SetEnabled(true);
    });
}

void FreeCoinsPopup::OnEnable() {
    _iconLoad.Resume(*this);
    _rewardedVideoEvents.Subscribe([this] { OnRewardedVideoLoaded(); }, [this] { OnRewardedVideoFailedToLoad(); });
}

// The wait is not cleared here; Dismiss and Setup do that.
void FreeCoinsPopup::OnDisable() { _rewardedVideoEvents.Unsubscribe(); }

void FreeCoinsPopup::OnRewardedVideoButtonClicked() {
    Appendix::PlayButtonFeedback();
    if (RewardedVideoEvents::CanShowNow()) {
        RunCallbackAndDismiss();
        return;
    }
    // The wait starts before the request: a failure reported during Request then ends it, where
    // the other order would leave the button off and the spinner turning.
    SetVideoLoading(true);
    RewardedVideoEvents::Request();
}

void FreeCoinsPopup::OnRewardedVideoLoaded() {
    if (IsDisplay() && m_videoLoading && RewardedVideoEvents::CanShowNow()) RunCallbackAndDismiss();
}

void FreeCoinsPopup::OnRewardedVideoFailedToLoad() {
    if (IsDisplay()) SetVideoLoading(false);
}

void FreeCoinsPopup::OnCrosspromoButtonClicked() {
    Appendix::PlayButtonFeedback();
    Crosspromo& service = Crosspromo::Instance();
    if (service.Initialized() && m_crosspromoApp) {
        // The id is copied because reset may free the app. Resetting before the call keeps a
        // second press from starting the same install again.
        const std::string appId = m_crosspromoApp->Id;
        m_crosspromoApp.reset();
        service.InstallOrPlayNative(appId);
    }
    Dismiss();
}

void FreeCoinsPopup::OnCloseButtonClicked() {
    Appendix::PlayButtonFeedback();
    Dismiss();
}

void FreeCoinsPopup::Dismiss() {
    ToggleLoader(false);
    m_videoLoading = false;
    ActionPopup::Dismiss();
}

void FreeCoinsPopup::RunCallbackAndDismiss() {
    // The callback runs while the popup is still up; without one the popup just closes.
    if (Callback callback = TakeActionCallback()) callback();
    Dismiss();
}

void FreeCoinsPopup::SetVideoLoading(bool loading) {
    m_videoLoading = loading;
    // The button is off during the wait, so one press sends one request.
    if (auto* button = m_videoButton.Get()) button->SetInteractable(!loading);
    ToggleLoader(loading);
}

void FreeCoinsPopup::ToggleLoader(bool loading) {
    SetShown(m_videoCoinIcon, !loading);
    if (auto* label = m_videoRewardLabel.Get()) label->GetGameObject().SetActive(!loading);
    // The old spin must stop before the angle is reset, or it would turn the picture again.
    m_loaderTween.Cancel();
    if (auto* spinner = m_videoLoader.Get()) {
        spinner->GetGameObject().SetActive(loading);
        spinner->GetTransform().SetLocalEulerAngles({0, 0, 0});
        if (loading) m_loaderTween = SpinForever(spinner->GetGameObject());
    }
}

}  // namespace Vantle::UI
