/*
 * Builds the coin balance display, writes amounts into it and tells CoinsAnimator where its coins
 * should land. Create fills in the icon and label references that the other methods use.
 */
#include "ui/popups/currency_counter.h"

#include <string>

#include "platform/base/text.h"
#include "platform/ui/canvas.h"
#include "ui/popups/popup_design.h"

namespace Vantle::UI {

CurrencyCounter& CurrencyCounter::Create(Platform::GameObject& parent) {
    using namespace PopupDesign;
    Platform::GameObject& object = Platform::UI::CreateUIObject("CurrencyCounter", parent);
    Place(object, {0, 0}, {150, 52});
    auto* background = object.AddComponent<Platform::UI::Image>();
    background->SetSprite(RoundedSprite());
    background->SetType(Platform::UI::ImageType::Sliced);
    background->SetColor(Card);
    auto* counter = object.AddComponent<CurrencyCounter>();
    counter->icon = &PictureImage(object, "Icon", LoadSprite("ui/popups/coin.svg"), {-50, 0}, {44, 44});
    Platform::UI::Label& amount = OneLine(TextLabel(object, "Amount", 26, {18, 0}, {100, 48}, true));
    amount.SetAlignment(Platform::UI::HorizontalAlignment::Center, Platform::UI::VerticalAlignment::Middle);
    counter->label = &amount;
    return *counter;
}

void CurrencyCounter::Refresh(std::int32_t amount) {
    // Without a label the call does nothing; the amount is not kept for later.
    if (auto* text = label.Get()) text->SetText(Platform::Text::ToUtf16(std::to_string(amount)));
}

Platform::Vector3 CurrencyCounter::GetAnimationBouncePosition() const {
    // Aims at the coin picture rather than the middle of the pill. Without an icon, the counter's
    // own position serves instead, so a burst still has a target.
    if (auto* picture = icon.Get()) return picture->GetTransform().Position();
    return GetTransform().Position();
}

}  // namespace Vantle::UI
