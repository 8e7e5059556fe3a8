// Explains the hint and its price; the action button uses a hint.
#pragma once

#include <cstdint>

#include "platform/ui/label.h"
#include "ui/popups/action_popup.h"

namespace Vantle::UI {

class HintPopup : public ActionPopup {
public:
    Platform::Ref<Platform::UI::Label> infoLabel;

    // Builds the popup, hidden, under `canvas`.
    static HintPopup& Create(Platform::GameObject& canvas);

    // The explanation with `price`.
    void Setup(std::int32_t price);
    // Hides the popup without using a hint.
    void OnCloseDidClick();
};

}  // namespace Vantle::UI
