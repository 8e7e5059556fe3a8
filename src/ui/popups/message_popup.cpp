/*
 * Lays out the title, body and action button from the card's size, then finds them again by child
 * name. The lookups use their results unchecked, so they need a popup that went through Assemble
 * and still has the child in question.
 */
#include "ui/popups/message_popup.h"

#include "framework/localisation/localizer.h"
#include "ui/popups/popup_design.h"

namespace Vantle::UI::MessagePopup {

using Korvane::Core::Localization::Localizer;
using namespace PopupDesign;

namespace {

constexpr float TitleHeight = 56;
constexpr float ActionHeight = 76;
// Between the body and what lies above and below it.
constexpr float Gap = 8;

float HalfHeight(Platform::GameObject& card) { return Platform::UI::RectOf(card).SizeDelta().y / 2; }

}  // namespace

Platform::GameObject& OverlayFor(Platform::GameObject& canvas, const Layout& layout) {
    return Overlay(canvas, layout.name);
}

void Assemble(ActionPopup& popup, Platform::GameObject& overlay, const Layout& layout) {
    popup.overlay = &overlay;
    Platform::GameObject& card = CardPanel(overlay, layout.cardSize);
    const float top = layout.cardSize.y / 2;
    const float width = layout.cardSize.x - 48;
    const float titleY = top - 56;
    // The 140 units leave room below for AddSecondaryButton: on a 460 card the action button ends
    // at -128 and the second one starts at -142.
    const float actionY = -top + 140;
    OneLine(TextLabel(card, "Title", 34, {0, titleY}, {width, TitleHeight}, true)).SetText(Localizer::String(layout.titleKey));
    // The body has the room between the title and the action button, never the button's.
    const float bodyTop = titleY - TitleHeight / 2 - Gap;
    // For a 460 card the body runs from 174 - 28 - 8 = 138 down to -90 + 38 + 8 = -44, so it is
    // 182 high and centred at 47.
    const float bodyBottom = actionY + ActionHeight / 2 + Gap;
    auto& body = TextLabel(card, "Body", 22, {0, (bodyTop + bodyBottom) / 2}, {width, bodyTop - bodyBottom});
    if (!layout.bodyKey.empty()) body.SetText(Localizer::String(layout.bodyKey));
    auto& action = PushButton(card, "ActionButton", Primary, {0, actionY}, {width - 40, ActionHeight});
    LabelOf(action).SetText(Localizer::String(layout.actionKey));
    // A popup that subscribes its own handler turns this off, or both would run on one press.
    if (layout.wireActionButton) action.onClick.Subscribe([target = &popup] { target->OnActionButtonClicked(); });
}

Platform::GameObject& CardOf(const ActionPopup& popup) { return *popup.GetGameObject().FindChild("Card"); }

Platform::UI::Label& BodyOf(const ActionPopup& popup) {
    return *CardOf(popup).FindChild("Body")->GetComponent<Platform::UI::Label>();
}

Platform::UI::Button& ActionButtonOf(const ActionPopup& popup) {
    return *CardOf(popup).FindChild("ActionButton")->GetComponent<Platform::UI::Button>();
}

Platform::UI::Button& AddSecondaryButton(ActionPopup& popup, std::string name, std::string_view textKey) {
    Platform::GameObject& card = CardOf(popup);
    // Matches the action button's width: 460 - 88 and 460 - 48 - 40 both give 372. The size is
    // read now, so a later resize does not move this button.
    const float width = Platform::UI::RectOf(card).SizeDelta().x - 88;
    auto& button = PushButton(card, std::move(name), Secondary, {0, -HalfHeight(card) + 56}, {width, 64});
    LabelOf(button).SetText(Localizer::String(textKey));
    return button;
}

}  // namespace Vantle::UI::MessagePopup
