// The full-screen ad of the local test network: a layer of the game's own window drawn above
// every canvas, with the ad's title, a countdown and, once the countdown has run out, a close
// button. It swallows every press and every key, as a phone's ad activity covers the app; its
// back key closes the ad once closing is allowed, as the close button does.
#pragma once

#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/input.h"

namespace Platform::UI {
class Label;
}  // namespace Platform::UI

namespace Platform::Sdk {

struct AdLayerContent {
    std::u16string format;       // "Interstitial", "Rewarded video"
    std::u16string network;      // who filled the ad
    std::u16string countdownVerb; // "Close in", "Reward in"
    double countdownSeconds = 0.0;
};

class AdFullscreenLayer final : public Component {
public:
    // Above every canvas the game makes.
    static constexpr int SortingOrder = 32767;

    // Opens the layer at once. `onCountdownEnded` runs once when the close button appears;
    // `onClosePressed` each time the player presses it.
    static AdFullscreenLayer& Open(const AdLayerContent& content, std::function<void()> onCountdownEnded,
                                   std::function<void()> onClosePressed);

    // Seconds of unscaled time until the close button shows; 0 once it does.
    double SecondsLeft() const;
    bool IsClosable() const { return closable_; }
    // Removes the layer (at the end of the frame).
    void Close();

protected:
    void Update() override;

private:
    void Build(const AdLayerContent& content);
    void ShowCountdown(double secondsLeft);
    void EndCountdown();
    void PressClose();
    void OnKey(UI::Input::KeyCode key);

    double openedAt_ = 0.0;
    double countdownSeconds_ = 0.0;
    std::u16string countdownVerb_;
    bool closable_ = false;
    std::function<void()> onCountdownEnded_;
    std::function<void()> onClosePressed_;
    Ref<UI::Label> countdown_;
    Ref<GameObject> closeButton_;
    UI::Input::KeyCapture keys_{[this](UI::Input::KeyCode key) { OnKey(key); }};
};

}  // namespace Platform::Sdk
