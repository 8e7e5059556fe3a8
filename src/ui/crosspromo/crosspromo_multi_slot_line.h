// One row of the several-app promotion popup.
#pragma once

#include <memory>
#include <string>

#include "crosspromo/crosspromo_app.h"
#include "framework/util/callback_list.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Tandrel::Crosspromo::UI {

class CrosspromoMultiSlotLine : public Platform::Component {
public:
    static constexpr float Height = 130;

    // The row's call to action was pressed, with its app's id.
    Korvane::Core::Events::CallbackList<const std::string&> OnCTACalled;

    // Builds an empty row under `parent` (the popup's row template).
    static CrosspromoMultiSlotLine& Create(Platform::GameObject& parent);

    // Fills the row with the app; its icon loads from the media cache.
    void Setup(const CrosspromoApp& app);
    void OnCTAClicked();

    const std::string& AppId() const { return _appId; }

private:
    Platform::Ref<Platform::UI::Label> _labelTitle;
    Platform::Ref<Platform::UI::Label> _labelDescription;
    Platform::Ref<Platform::UI::Label> _labelCTA;
    Platform::Ref<Platform::UI::Image> _icon;
    std::string _appId;
};

}  // namespace Tandrel::Crosspromo::UI
