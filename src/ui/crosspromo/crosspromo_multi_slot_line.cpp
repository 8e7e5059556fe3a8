/*
 * Shows one app in a row and reports presses by app id, leaving the action to whoever subscribes
 * to OnCTACalled. Create builds the parts, and Setup finds them again by name, so a row made
 * another way needs the same names.
 */
#include "ui/crosspromo/crosspromo_multi_slot_line.h"

#include "ui/crosspromo/promotion_parts.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "ui/popups/promotion_icon.h"

namespace Tandrel::Crosspromo::UI {

CrosspromoMultiSlotLine& CrosspromoMultiSlotLine::Create(Platform::GameObject& parent) {
    Platform::GameObject& row = Platform::UI::CreateUIObject("Line", parent);
    Platform::UI::RectTransform& rect = Platform::UI::RectOf(row);
    // Anchored to the parent's top centre, so the popup can stack rows with negative vertical
    // offsets.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetSizeDelta({440, Height});
    Parts::BuildAppRow(row, {440, Height});
    auto* line = row.AddComponent<CrosspromoMultiSlotLine>();
    Parts::Find<Platform::UI::Button>(row, "ButtonCTA")->onClick.Subscribe([line] { line->OnCTAClicked(); });
    return *line;
}

void CrosspromoMultiSlotLine::Setup(const CrosspromoApp& app) {
    // The id is copied, so a press does not need the app object; before Setup it is empty.
    _appId = app.Id;
    const Platform::GameObject& row = GetGameObject();
    _labelTitle = Parts::Find<Platform::UI::Label>(row, "Title");
    _labelDescription = Parts::Find<Platform::UI::Label>(row, "Description");
    _labelCTA = Parts::ButtonLabel(row, "ButtonCTA");
    _icon = Parts::Find<Platform::UI::Image>(row, "Icon");
    Parts::FillTexts(app, _labelTitle.Get(), _labelDescription.Get(), _labelCTA.Get());
    StartCoroutine(Vantle::UI::LoadPromotionIcon(_icon, app.LocalIconPath));
}

void CrosspromoMultiSlotLine::OnCTAClicked() { OnCTACalled.Invoke(_appId); }

}  // namespace Tandrel::Crosspromo::UI
