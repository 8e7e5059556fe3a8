// The coins a completed rank pays; claiming credits them.
#pragma once

#include <cstdint>

#include "platform/ui/label.h"
#include "ui/popups/action_popup.h"

namespace Vantle::UI {

class RewardPopup : public ActionPopup {
public:
    Platform::Ref<Platform::UI::Label> infoLabel;

    // Builds the popup, hidden, under `canvas`.
    static RewardPopup& Create(Platform::GameObject& canvas);

    // Keeps the reward and shows it.
    void Setup(std::int32_t rewardValue);
    // The claim button: feedback, then Reward().
    void OnClaimDidClick();
    // Credits the reward in coins, runs the callback once (the game screen's coin burst) and
    // dismisses.
    void Reward();

    std::int32_t RewardValue() const { return _rewardValue; }

private:
    std::int32_t _rewardValue = 0;
};

}  // namespace Vantle::UI
