/*
 * Shows a coin reward and pays it out when claimed. Setup must run before the claim, since Reward
 * credits the stored amount, which starts at 0.
 */
#include "ui/popups/reward_popup.h"

#include "game/data/currency.h"
#include "game/data/player_wallet.h"
#include "ui/popups/message_popup.h"
#include "ui/popups/popup_text.h"
#include "ui/sound/button_feedback.h"

namespace Vantle::UI {

RewardPopup& RewardPopup::Create(Platform::GameObject& canvas) {
    auto& popup = MessagePopup::Build<RewardPopup>(
        canvas, {"RewardPopup", "lbl.popup.reward.title", {}, "btn.claim", Platform::Vector2{460, 400}, false});
    popup.infoLabel = &MessagePopup::BodyOf(popup);
    MessagePopup::ActionButtonOf(popup).onClick.Subscribe([target = &popup] { target->OnClaimDidClick(); });
    return popup;
}

void RewardPopup::Setup(std::int32_t rewardValue) {
    _rewardValue = rewardValue;
    if (auto* label = infoLabel.Get()) label->SetText(LocalizedWithNumber("lbl.reward.msg.format", rewardValue));
}

void RewardPopup::OnClaimDidClick() {
    Appendix::PlayButtonFeedback();
    Reward();
}

void RewardPopup::Reward() {
    // The coins are credited first, so the callback already sees the new balance; it is taken out
    // of the popup before it runs.
    Data::PlayerWallet::Credit(_rewardValue, Data::Currency::Coin);
    if (Callback callback = TakeActionCallback()) callback();
    Dismiss();
}

}  // namespace Vantle::UI
