// The package's ready-made popup for several promoted apps, one row each. The game opens none
// itself; it is here so that the package is complete.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "crosspromo/crosspromo_app.h"
#include "ui/crosspromo/crosspromo_multi_slot_line.h"
#include "framework/util/callback_list.h"

namespace Tandrel::Crosspromo::UI {

class CrosspromoMultiSlotNativePopup : public Platform::Component {
public:
    using LineTemplate = std::function<CrosspromoMultiSlotLine&(Platform::GameObject& content)>;

    // Seconds before the close button appears (screen design).
    double _closeButtonAppearDelay = 3;
    // Makes one row inside the rows' container (screen design).
    LineTemplate lineTemplate = [](Platform::GameObject& content) -> CrosspromoMultiSlotLine& {
        return CrosspromoMultiSlotLine::Create(content);
    };

    // Builds the popup, hidden, under `canvas`.
    static CrosspromoMultiSlotNativePopup& Create(Platform::GameObject& canvas);

    // Shows one row per app, in order; the close button appears after the delay.
    void Show(const std::vector<std::shared_ptr<CrosspromoApp>>& apps);
    void ClearLines();
    void AddLine(const CrosspromoApp& app);
    void Hide();
    void ShowCloseButton();
    void OnCloseClicked();
    // Installs or opens the row's app; the popup stays open.
    void OnCTACalled(const std::string& appId);

    bool IsShown() const { return GetGameObject().ActiveSelf(); }
    bool IsCloseButtonShown() const;
    std::size_t LineCount() const { return _lines.size(); }

protected:
    void Awake() override;

private:
    struct Line {
        Platform::Ref<CrosspromoMultiSlotLine> line;
        Korvane::Core::Events::SubscriptionId subscription;
    };

    Platform::Ref<Platform::GameObject> _closeButton;
    Platform::Ref<Platform::GameObject> _content;
    std::vector<Line> _lines;
};

}  // namespace Tandrel::Crosspromo::UI
