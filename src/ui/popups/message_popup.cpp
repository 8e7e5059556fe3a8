#include "ui/popups/message_popup.h"

#include "framework/localisation/localizer.h"
#include "ui/popups/popup_design.h"

namespace Vantle::UI::MessagePopup {

using Korvane::Core::Localization::Localizer;
using namespace PopupDesign;

namespace {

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
    TextLabel(card, "Title", 34, {0, top - 56}, {width, 56}, true).SetText(Localizer::String(layout.titleKey));
    auto& body = TextLabel(card, "Body", 22, {0, 20}, {width, layout.cardSize.y - 250});
    if (!layout.bodyKey.empty()) body.SetText(Localizer::String(layout.bodyKey));
    auto& action = PushButton(card, "ActionButton", Primary, {0, -top + 140}, {width - 40, 76});
    LabelOf(action).SetText(Localizer::String(layout.actionKey));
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
    const float width = Platform::UI::RectOf(card).SizeDelta().x - 88;
    auto& button = PushButton(card, std::move(name), Secondary, {0, -HalfHeight(card) + 56}, {width, 64});
    LabelOf(button).SetText(Localizer::String(textKey));
    return button;
}

}  // namespace Vantle::UI::MessagePopup
