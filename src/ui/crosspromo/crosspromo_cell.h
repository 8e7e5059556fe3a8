// One promoted app as a row of the end-of-game view: icon, name and description; a press
// installs or opens the app.
#pragma once

#include <memory>

#include "crosspromo/crosspromo_app.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/popups/promotion_icon.h"

namespace Vantle::UI {

class CrosspromoCell : public Platform::Component {
public:
    static constexpr float Height = 120;

    Platform::Ref<Platform::UI::Image> m_icon;
    Platform::Ref<Platform::UI::Label> m_nameLabel;
    Platform::Ref<Platform::UI::Label> m_descriptionLabel;

    // Builds an empty cell of `width` under `parent`.
    static CrosspromoCell& Create(Platform::GameObject& parent, float width);

    // Shows the app; its icon loads from the media cache (a failed load leaves no picture).
    void Setup(std::shared_ptr<Tandrel::Crosspromo::CrosspromoApp> app);
    // Feedback, then installs or opens the app once the service has its catalogue.
    void OnButtonClicked();

    const std::shared_ptr<Tandrel::Crosspromo::CrosspromoApp>& App() const { return m_app; }

protected:
    void OnEnable() override;

private:
    std::shared_ptr<Tandrel::Crosspromo::CrosspromoApp> m_app;
    DeferredIconLoad _iconLoad;
};

}  // namespace Vantle::UI
