// The view shown when no level is left: turning light rays, a menu button to the settings and,
// when the cross-promotion has native promotions, the maker's other apps, one row each.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "crosspromo/crosspromo_app.h"
#include "platform/core/callback_list.h"
#include "platform/core/game_object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "ui/popups/privacy_popup.h"
#include "ui/popups/settings_popup.h"

namespace Tandrel::Crosspromo {
class Crosspromo;
}

namespace Vantle::UI {

class EndGameView : public Platform::Component {
public:
    // Builds one promoted app's cell, CrosspromoCell::Height high, under the collection (the
    // screen design's cell template).
    using CellFactory = std::function<void(Platform::GameObject& collection, std::shared_ptr<Tandrel::Crosspromo::CrosspromoApp>)>;

    Platform::Ref<PrivacyPopup> m_privacyPopup;
    Platform::Ref<SettingsPopup> m_settingsPopup;
    Platform::Ref<Platform::UI::RectTransform> m_rays;
    Platform::Ref<Platform::GameObject> m_container;
    Platform::Ref<Platform::GameObject> m_crosspromoCollection;
    std::vector<Platform::Ref<Platform::GameObject>> m_crosspromoRelatedObjects;
    Platform::Ref<Platform::UI::VerticalLayoutGroup> m_verticalLayoutGroup;
    CellFactory m_cellTemplate;

    // Builds the view, hidden, under `canvas`; the popups and the cell template are set after.
    static EndGameView& Create(Platform::GameObject& canvas);

    // Shows the view, asks for promoted apps and starts the rays turning.
    void Display();
    void Dismiss();
    // The settings popup, whose privacy button opens the privacy popup.
    void OnMenuButtonClicked();
    bool IsDisplay() const { return _isDisplay; }

protected:
    void OnDisable() override;

private:
    void SetupCrosspromo();
    void ShowCrosspromo(bool shown);
    void WatchNativePromotions();
    void StopWatching();
    // The rays turn without end while the view shows, and no longer.
    void StopRays();

    bool _isDisplay = false;
    // The service watched and the subscription to let go of, whatever the remote switch says then.
    Platform::Ref<Tandrel::Crosspromo::Crosspromo> _watched;
    Platform::SubscriptionId _nativeReady = Platform::SubscriptionId::None;
};

}  // namespace Vantle::UI
