/*
 * Shows the hint button with one of two overlays in the same place: the price, or the number of
 * hints owned. Refresh reads the wallet and picks the overlay, so it has to be called again when
 * the stock or the price changes. Highlight bumps the button from the scale that Start recorded.
 */
#include "ui/popups/hint_joker_button.h"

#include <string>

#include "game/data/currency.h"
#include "game/data/player_wallet.h"
#include "platform/base/text.h"
#include "platform/core/transform_tweens.h"
#include "platform/ui/canvas.h"
#include "ui/popups/popup_design.h"

namespace Vantle::UI {

namespace {

using namespace PopupDesign;

Platform::UI::CanvasGroup& OverlayGroup(Platform::GameObject& button, std::string name) {
    Platform::GameObject& overlay = Platform::UI::CreateUIObject(std::move(name), button);
    Place(overlay, {0, -44}, {96, 34});
    auto* background = overlay.AddComponent<Platform::UI::Image>();
    background->SetSprite(RoundedSprite());
    background->SetType(Platform::UI::ImageType::Sliced);
    background->SetColor(Card);
    // The overlay must not catch presses meant for the button around it.
    background->SetRaycastTarget(false);
    // One group per overlay lets SetInteractable dim its picture and text together.
    return *overlay.AddComponent<Platform::UI::CanvasGroup>();
}

std::u16string Decimal(std::int32_t value) { return Platform::Text::ToUtf16(std::to_string(value)); }

}  // namespace

HintJokerButton& HintJokerButton::Create(Platform::GameObject& parent) {
    Platform::GameObject& object = Platform::UI::CreateUIObject("HintJokerButton", parent);
    Place(object, {0, 0}, {96, 96});
    auto* background = object.AddComponent<Platform::UI::Image>();
    background->SetSprite(RoundedSprite());
    background->SetType(Platform::UI::ImageType::Sliced);
    background->SetColor(Primary);
    auto* hint = object.AddComponent<HintJokerButton>();
    hint->_button = object.AddComponent<Platform::UI::Button>();
    PictureImage(object, "Icon", LoadSprite("ui/popups/hint.svg"), {0, 8}, {60, 60});
    hint->_shinyEffect = &ShineEffect::AddTo(object);

    Platform::UI::CanvasGroup& price = OverlayGroup(object, "PriceOverlay");
    PictureImage(price.GetGameObject(), "Coin", LoadSprite("ui/popups/coin.svg"), {-26, 0}, {24, 24});
    hint->_priceLabel = &OneLine(TextLabel(price.GetGameObject(), "Price", 20, {12, 0}, {56, 30}, true));
    hint->_priceOverlay = &price;
    Platform::UI::CanvasGroup& counter = OverlayGroup(object, "CounterOverlay");
    hint->_counterLabel = &OneLine(TextLabel(counter.GetGameObject(), "Count", 20, {0, 0}, {90, 30}, true));
    hint->_counterOverlay = &counter;
    return *hint;
}

// A scale set after this point is lost at the next Highlight, which goes back to the one kept
// here.
void HintJokerButton::Start() { m_initialScale = GetTransform().LocalScale(); }

// A button that is gone counts as not interactable.
bool HintJokerButton::Interactable() const { return _button && _button->Interactable(); }

void HintJokerButton::SetInteractable(bool interactable) {
    if (auto* button = _button.Get()) button->SetInteractable(interactable);
    // The hidden overlay is set too, so it is already right when Refresh swaps them.
    for (const auto& overlay : {_priceOverlay, _counterOverlay}) {
        if (auto* group = overlay.Get()) {
            group->SetInteractable(interactable);
            group->SetAlpha(interactable ? 1.0f : 0.5f);
        }
    }
}

void HintJokerButton::Refresh(std::int32_t price) {
    if (auto* label = _priceLabel.Get()) label->SetText(Decimal(price));
    const std::int32_t stock = Data::PlayerWallet::GetAmount(Data::Currency::HintJoker);
    if (auto* label = _counterLabel.Get()) label->SetText(Decimal(stock));
    // One owned hint is enough to replace the price: with a price of 50, a stock of 0 shows 50 and
    // a stock of 3 shows 3.
    const bool ownsHints = stock >= 1;
    if (auto* group = _counterOverlay.Get()) group->GetGameObject().SetActive(ownsHints);
    if (auto* group = _priceOverlay.Get()) group->GetGameObject().SetActive(!ownsHints);
}

void HintJokerButton::Highlight() {
    if (auto* shine = _shinyEffect.Get()) shine->Play();
    m_bounceTween.Cancel();
    // A bump cancelled half way leaves the button enlarged: start each bump from the rest scale.
    GetTransform().SetLocalScale(m_initialScale);
    // Two ping-pong loops take 0.25 s each: a button at scale 1 grows to 1.15 and returns, ending
    // at rest after half a second.
    m_bounceTween = Platform::Tweens::Scale(GetGameObject(), m_initialScale * HighlightScale, HighlightDuration)
                        .SetEase(Platform::Ease::Linear)
                        .SetLoops(2, Platform::LoopType::PingPong);
}

}  // namespace Vantle::UI
