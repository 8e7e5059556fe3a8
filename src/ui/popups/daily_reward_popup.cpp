/*
 * Decides from a stored date whether the day's gift is due, builds the popup that offers it and
 * pays it out. The claim button and a ready rewarded video both end in ClaimReward, which stores
 * the date, credits the wallet, tells the callback and closes. When no video is ready, the double
 * button leaves a waiting flag that the loaded event turns into a claim and the failed event
 * clears. Setup has to come before Display, because the credited reward is 0 until then.
 */
#include "ui/popups/daily_reward_popup.h"

#include <utility>

#include "framework/localisation/localizer.h"
#include "framework/storage/cookies_storage.h"
#include "framework/util/binary_date_time.h"
#include "game/data/currency.h"
#include "game/data/player_wallet.h"
#include "ui/popups/message_popup.h"
#include "ui/popups/popup_design.h"
#include "ui/popups/popup_text.h"
#include "ui/sound/button_feedback.h"

namespace Vantle::UI {

namespace {

using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;
using Korvane::Core::Utilities::DateTime;

// The moment is kept as a local time's binary form, so it reads back in the device's zone.
void StoreLastGiftNow() {
    CookiesStorage::Instance()->SetString(CookiesStorageKey::LastDailyRewardDate, DateTime::Now().ToBinaryText());
}

// Compares dates, not elapsed time: 23:59 and 00:01 two minutes later are different days. Both
// moments must be in the same zone.
bool SameCalendarDay(const DateTime& first, const DateTime& second) {
    const auto a = first.Civil();
    const auto b = second.Civil();
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

}  // namespace

DailyRewardPopup& DailyRewardPopup::Create(Platform::GameObject& canvas) {
    using namespace PopupDesign;
    // The body key is empty because Setup writes the text, and the final false keeps the base's
    // action handler off the claim button, which gets its own below.
    auto& popup = MessagePopup::Build<DailyRewardPopup>(
        canvas, {"DailyRewardPopup", "lbl.popup.daily.title", {}, "btn.claim", Platform::Vector2{460, 620}, false});
    Platform::GameObject& card = MessagePopup::CardOf(popup);
    PictureImage(card, "Gift", LoadSprite("ui/popups/gift.svg"), {0, 150}, {120, 120});
    Platform::UI::Label& info = MessagePopup::BodyOf(popup);
    Platform::UI::RectOf(info.GetGameObject()).SetAnchoredPosition({0, -5});
    Platform::UI::RectOf(info.GetGameObject()).SetSizeDelta({412, 170});
    popup.infoLabel = &info;

    Platform::UI::Button& claim = MessagePopup::ActionButtonOf(popup);
    claim.onClick.Subscribe([target = &popup] { target->OnClaimButtonDidClick(); });
    // Assemble put this button at -310 + 140 = -170. It moves down to -250 so that the double
    // button can take the old place, with 10 units between them.
    Platform::UI::RectOf(claim.GetGameObject()).SetAnchoredPosition({0, -250});
    Platform::UI::RectOf(claim.GetGameObject()).SetSizeDelta({372, 64});
    claim.GetComponent<Platform::UI::Image>()->SetColor(Secondary);

    auto& doubling = PushButton(card, "DoubleButton", Success, {0, -170}, {372, 76});
    doubling.onClick.Subscribe([target = &popup] { target->OnDoubleButtonDidClick(); });
    Platform::UI::Label& doubleLabel = LabelOf(doubling);
    doubleLabel.SetText(Korvane::Core::Localization::Localizer::String("btn.double"));
    popup.doubleButtonLabel = &doubleLabel;
    popup.doubleButtonBackground = doubling.GetComponent<Platform::UI::Image>();
    popup.normalBackground = RoundedSprite();
    popup.loadingBackground = RoundedSprite();
    popup.loadingBackground.name = "popup-rounded-loading";
    Platform::UI::Image& spinner = PictureImage(doubling.GetGameObject(), "Loader", LoadSprite("ui/popups/spinner.svg"), {0, 0}, {48, 48});
    spinner.GetGameObject().SetActive(false);
    popup.loader = &spinner;
    return popup;
}

bool DailyRewardPopup::CanDisplayDailyRewardPopup() {
    const std::string stored = CookiesStorage::Instance()->GetString(CookiesStorageKey::LastDailyRewardDate);
    const std::optional<DateTime> last = DateTime::FromBinaryText(stored);
    // An unreadable date counts as none: the gift starts again from today instead of never.
    if (!last) {
        StoreLastGiftNow();
        return false;
    }
    const DateTime lastLocal = last->ToLocalTime();
    const DateTime now = DateTime::Now();
    // With the clock set back from 10 May to 9 May the dates differ too, so without this line an
    // earlier day would count as a new one.
    if (now <= lastLocal) return false;
    return !SameCalendarDay(now, lastLocal);
}

void DailyRewardPopup::Setup(std::int32_t reward) {
    _reward = reward;
    if (auto* label = infoLabel.Get()) {
        label->SetText(LocalizedWithNumber("lbl.daily.reward.msg.format", reward) + u"\n\n" +
                       Korvane::Core::Localization::Localizer::String("lbl.double.reward"));
    }
    // Clears a wait left from an earlier showing. _loadingRetries is kept, so after one failure
    // the next wait still sends a request.
    _waitingRewardedVideoLoading = false;
    ToggleDoubleLoading(false);
}

void DailyRewardPopup::Display(RewardCallback rewardCallback) {
    // The base gets no callback of its own; the claim reports through _rewardCallback, which can
    // carry the doubled flag.
    ActionPopup::Display(nullptr);
    _rewardCallback = std::move(rewardCallback);
}

void DailyRewardPopup::OnEnable() {
    _rewardedVideoEvents.Subscribe([this] { OnRewardedVideoLoaded(); }, [this] { OnRewardedVideoFailedToLoad(); });
}

void DailyRewardPopup::OnDisable() {
    _rewardedVideoEvents.Unsubscribe();
    // A popup closed while it waited for a video waits no more, and its spinner stops.
    _waitingRewardedVideoLoading = false;
    ToggleDoubleLoading(false);
}

void DailyRewardPopup::OnClaimButtonDidClick() {
    Appendix::PlayButtonFeedback();
    ClaimReward(false);
}

void DailyRewardPopup::OnDoubleButtonDidClick() {
    Appendix::PlayButtonFeedback();
    if (RewardedVideoEvents::CanShowNow()) {
        ClaimReward(true);
        return;
    }
    _waitingRewardedVideoLoading = true;
    ToggleDoubleLoading(true);
    // The first press relies on the video the facade keeps loading; after a failure, ask again.
    if (_loadingRetries > 0) RewardedVideoEvents::Request();
}

void DailyRewardPopup::OnRewardedVideoLoaded() {
    if (IsDisplay() && _waitingRewardedVideoLoading && RewardedVideoEvents::CanShowNow()) ClaimReward(true);
}

void DailyRewardPopup::OnRewardedVideoFailedToLoad() {
    if (!IsDisplay()) return;
    _waitingRewardedVideoLoading = false;
    ToggleDoubleLoading(false);
    // Counts failures even when no press is waiting, so the next press that finds no video asks
    // for one itself.
    ++_loadingRetries;
}

void DailyRewardPopup::ClaimReward(bool doubled) {
    StoreLastGiftNow();
    // The same amount is credited in both cases: with a reward of 50 the wallet gets 50 here, and
    // the callback learns of the doubling through its argument.
    Data::PlayerWallet::Credit(_reward, Data::Currency::Coin);
    // The member is emptied before the call, so the callback can't run twice for one Display.
    if (RewardCallback callback = std::exchange(_rewardCallback, nullptr)) callback(doubled);
    _waitingRewardedVideoLoading = false;
    ToggleDoubleLoading(false);
    Dismiss();
}

void DailyRewardPopup::ToggleDoubleLoading(bool loading) {
    if (auto* spinner = loader.Get()) spinner->GetGameObject().SetActive(loading);
    if (auto* label = doubleButtonLabel.Get()) label->GetGameObject().SetActive(!loading);
    if (auto* background = doubleButtonBackground.Get()) background->SetSprite(loading ? loadingBackground : normalBackground);
    // Stopped before the angle is reset, or the old spin would turn the picture again; this also
    // keeps repeated calls from stacking spins.
    _loaderTween.Cancel();
    if (auto* spinner = loader.Get()) {
        spinner->GetTransform().SetLocalEulerAngles({0, 0, 0});
        if (loading) _loaderTween = PopupDesign::SpinForever(spinner->GetGameObject());
    }
}

}  // namespace Vantle::UI
