// The view shown when no level is left: turning light rays, a menu button to the settings and,
// when the cross-promotion has native promotions, a row of the maker's other apps.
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

namespace Vantle::UI {

class EndGameView : public Platform::Component {
public:
    // Builds one promoted app's cell under the collection (the screen design's cell template;
    // the promotion screens' cell lives in a layer above this one).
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

    bool _isDisplay = false;
    Platform::SubscriptionId _nativeReady = Platform::SubscriptionId::None;
};

}  // namespace Vantle::UI
