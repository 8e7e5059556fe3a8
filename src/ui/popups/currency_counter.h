// The player's coin balance; its icon is where bursts of coins land.
#pragma once

#include <cstdint>

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/core/vector.h"

namespace Vantle::UI {

class CurrencyCounter : public Platform::Component {
public:
    // The coin picture (the landing point) and the balance text (screen design).
    Platform::Ref<Platform::UI::Image> icon;
    Platform::Ref<Platform::UI::Label> label;

    // Builds a counter under `parent`: a pill with the coin icon and the balance.
    static CurrencyCounter& Create(Platform::GameObject& parent);

    // Shows `amount` in decimal.
    void Refresh(std::int32_t amount);
    // The world position of the icon.
    Platform::Vector3 GetAnimationBouncePosition() const;
};

}  // namespace Vantle::UI
