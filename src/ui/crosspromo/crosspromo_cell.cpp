/*
 * Builds a promotion row on top of a push button and fills it from an app. Create lays out the
 * empty parts and wires the press, and Setup stores the app, writes its texts and starts the icon
 * load, which OnEnable resumes. Until Setup has stored an app, a press does nothing.
 */
#include "ui/crosspromo/crosspromo_cell.h"

#include <utility>

#include "crosspromo/crosspromo.h"
#include "platform/base/text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "ui/popups/popup_design.h"
#include "ui/popups/promotion_icon.h"
#include "ui/sound/button_feedback.h"

namespace Vantle::UI {

CrosspromoCell& CrosspromoCell::Create(Platform::GameObject& parent, float width) {
    using namespace PopupDesign;
    auto& button = PushButton(parent, "CrosspromoCell", Secondary, {0, 0}, {width, Height});
    Platform::GameObject& object = button.GetGameObject();
    // The button's own label makes way for the name and description added below.
    Platform::Destroy(object.FindChild("Label"));
    auto* cell = object.AddComponent<CrosspromoCell>();
    button.onClick.Subscribe([cell] { cell->OnButtonClicked(); });
    const float left = -width / 2;
    cell->m_icon = &PictureImage(object, "Icon", LoadSprite("ui/crosspromo/icon_placeholder.svg"), {left + 62, 0}, {92, 92});
    // Positions are centres measured from the middle of the cell. At width 440 the left edge is
    // -220 and the text column is 292 wide, centred at 54, so it runs from -92 to 200, 20 short of
    // the right edge.
    auto& name = OneLine(TextLabel(object, "Name", 22, {left + 128 + (width - 148) / 2, 22}, {width - 148, 34}, true));
    name.SetAlignment(Platform::UI::HorizontalAlignment::Left, Platform::UI::VerticalAlignment::Middle);
    cell->m_nameLabel = &name;
    auto& description = TextLabel(object, "Description", 17, {left + 128 + (width - 148) / 2, -20}, {width - 148, 50});
    description.SetAlignment(Platform::UI::HorizontalAlignment::Left, Platform::UI::VerticalAlignment::Top);
    description.SetColor(Muted);
    cell->m_descriptionLabel = &description;
    return *cell;
}

void CrosspromoCell::Setup(std::shared_ptr<Tandrel::Crosspromo::CrosspromoApp> app) {
    m_app = std::move(app);
    if (!m_app) return;
    if (auto* label = m_nameLabel.Get()) label->SetText(Platform::Text::ToUtf16(m_app->DisplayName));
    if (auto* label = m_descriptionLabel.Get()) label->SetText(Platform::Text::ToUtf16(m_app->DisplayDescription));
    // The callback holds a reference to the image rather than the cell, and checks it again
    // because the load may end later.
    Platform::Ref<Platform::UI::Image> icon = m_icon;
    _iconLoad.Start(*this, icon, m_app->LocalIconPath, [icon](bool loaded) {
        if (auto* image = icon.Get(); image && !loaded) image->SetSprite(std::nullopt);
    });
}

void CrosspromoCell::OnEnable() { _iconLoad.Resume(*this); }

void CrosspromoCell::OnButtonClicked() {
    if (!m_app) return;
    // Feedback comes before the service check, so a press is acknowledged even while the service
    // is not initialized.
    Appendix::PlayButtonFeedback();
    auto& service = Tandrel::Crosspromo::Crosspromo::Instance();
    if (service.Initialized()) service.InstallOrPlayNative(m_app->Id);
}

}  // namespace Vantle::UI
