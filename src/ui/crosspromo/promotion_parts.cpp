/*
 * Builds the pieces that promotion popups have in common and fills them with an app's data.
 * BuildPopupRoot makes the overlay, content panel, heading and close button, and BuildAppRow adds
 * the icon, texts and call to action. Neither connects a click handler; that is left to the
 * caller. The child names tie building and lookup together, so a name changed here must also
 * change in the paths the popups search.
 */
#include "ui/crosspromo/promotion_parts.h"

#include "framework/localisation/localizer.h"
#include "platform/base/text.h"
#include "platform/ui/canvas.h"
#include "ui/popups/popup_design.h"

namespace Tandrel::Crosspromo::UI::Parts {

namespace Design = Vantle::UI::PopupDesign;

// Gives null when the button is missing or has no label, a result FillTexts accepts; inactive
// labels are searched too.
Platform::UI::Label* ButtonLabel(const Platform::GameObject& root, std::string_view buttonPath) {
    Platform::GameObject* button = root.FindChild(buttonPath);
    return button ? button->GetComponentInChildren<Platform::UI::Label>(true) : nullptr;
}

void FillTexts(const CrosspromoApp& app, Platform::UI::Label* title, Platform::UI::Label* description, Platform::UI::Label* cta) {
    if (title) title->SetText(Platform::Text::ToUtf16(app.DisplayName));
    if (description) description->SetText(Platform::Text::ToUtf16(app.DisplayDescription));
    if (cta) cta->SetText(Platform::Text::ToUtf16(app.Installed ? app.DisplayCTAPlay : app.DisplayCTAInstall));
}

// Positions count from the parent's centre. A width of 460 puts the left edge at -230, the icon's
// centre at -170 and the button's at 160, and leaves the texts 170 units. The width must exceed
// 290, or no room remains for the texts.
void BuildAppRow(Platform::GameObject& parent, Platform::Vector2 size) {
    const float left = -size.x / 2;
    Design::PictureImage(parent, "Icon", Design::LoadSprite("ui/crosspromo/icon_placeholder.svg"), {left + 60, 0}, {96, 96});
    auto& title = Design::OneLine(Design::TextLabel(parent, "Title", 22, {10, 22}, {size.x - 290, 34}, true));
    title.SetAlignment(Platform::UI::HorizontalAlignment::Left, Platform::UI::VerticalAlignment::Middle);
    auto& description = Design::TextLabel(parent, "Description", 17, {10, -20}, {size.x - 290, 50});
    description.SetAlignment(Platform::UI::HorizontalAlignment::Left, Platform::UI::VerticalAlignment::Top);
    description.SetColor(Design::Muted);
    Design::PushButton(parent, "ButtonCTA", Design::Success, {size.x / 2 - 70, 0}, {120, 56});
}

Platform::GameObject& BuildPopupRoot(Platform::GameObject& canvas, std::string name, Platform::Vector2 contentSize) {
    Platform::GameObject& root = Design::Overlay(canvas, std::move(name));
    // The root is handed back active; the native popup hides it in its own Awake.
    root.SetActive(true);
    Platform::GameObject& content = Design::CardPanel(root, contentSize);
    content.SetName("Content");
    // For a content size of {480, 300} the button lies at {200, 110}. The heading shares that
    // height and is 340 wide, which keeps it just clear of the button.
    auto& close = Design::PushButton(content, "ButtonClose", Design::Secondary, {contentSize.x / 2 - 40, contentSize.y / 2 - 40},
                                     {56, 56});
    Design::LabelOf(close).SetText(u"\u2715");
    Design::OneLine(Design::TextLabel(content, "Heading", 26, {0, contentSize.y / 2 - 40}, {contentSize.x - 140, 44}, true))
        .SetText(Korvane::Core::Localization::Localizer::String("lbl.crosspromo.title"));
    return root;
}

}  // namespace Tandrel::Crosspromo::UI::Parts
