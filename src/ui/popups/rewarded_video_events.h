// The ads facade's rewarded-video load events, heard by a popup while it is active.
#pragma once

#include <functional>
#include <optional>

#include "framework/util/callback_list.h"

namespace Vantle::UI {

class RewardedVideoEvents {
public:
    RewardedVideoEvents() = default;
    RewardedVideoEvents(const RewardedVideoEvents&) = delete;
    RewardedVideoEvents& operator=(const RewardedVideoEvents&) = delete;
    ~RewardedVideoEvents() { Unsubscribe(); }

    // Listens to the facade's OnRewardedAdLoaded and OnRewardedAdFailedToLoad (once: a second
    // call replaces the first).
    void Subscribe(std::function<void()> onLoaded, std::function<void()> onFailedToLoad);
    void Unsubscribe();

    // The game's rewarded ad unit, for both reward popups.
    static bool CanShowNow();
    static void Request();

private:
    std::optional<Korvane::Core::Events::SubscriptionId> _loaded;
    std::optional<Korvane::Core::Events::SubscriptionId> _failed;
};

}  // namespace Vantle::UI
