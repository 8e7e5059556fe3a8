/*
 * Lists promoted apps in a popup that withholds its close button for a while. Show activates the
 * popup, replaces the rows of an earlier call, hides the close button and starts the timer that
 * brings it back. Each row's press comes back through a subscription kept beside the row and is
 * passed to the promotion service. Hide stops the timer but leaves the rows until the next Show or
 * ClearLines.
 */
#include "ui/crosspromo/crosspromo_multi_slot_native_popup.h"

#include "crosspromo/crosspromo.h"
#include "ui/crosspromo/promotion_parts.h"
#include "platform/ui/button.h"
#include "ui/popups/popup_design.h"
#include "platform/ui/canvas.h"

namespace Tandrel::Crosspromo::UI {

namespace {

constexpr char CloseTimer[] = "ShowCloseButton";
constexpr float ContentHeight = 560;

}  // namespace

CrosspromoMultiSlotNativePopup& CrosspromoMultiSlotNativePopup::Create(Platform::GameObject& canvas) {
    Platform::GameObject& root = Parts::BuildPopupRoot(canvas, "CrosspromoMultiSlotNativePopup", {480, ContentHeight});
    Platform::GameObject& lines = Platform::UI::CreateUIObject("Lines", *root.FindChild("Content"));
    Platform::UI::RectTransform& rect = Platform::UI::RectOf(lines);
    // Stretched over the content less 20 at the bottom and 80 at the top; a content 560 high
    // leaves 460 for the rows.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 20});
    rect.SetOffsetMax({0, -80});
    auto* popup = root.AddComponent<CrosspromoMultiSlotNativePopup>();
    Parts::Find<Platform::UI::Button>(root, "Content/ButtonClose")->onClick.Subscribe([popup] { popup->OnCloseClicked(); });
    return *popup;
}

// The parts are looked up by path, so Create adds this component only after building them.
void CrosspromoMultiSlotNativePopup::Awake() {
    _closeButton = GetGameObject().FindChild("Content/ButtonClose");
    _content = GetGameObject().FindChild("Content/Lines");
    Hide();
}

void CrosspromoMultiSlotNativePopup::Show(const std::vector<std::shared_ptr<CrosspromoApp>>& apps) {
    GetGameObject().SetActive(true);
    ClearLines();
    for (const auto& app : apps) {
        // A null app is skipped without leaving a gap, since rows are placed by the count of lines
        // already added.
        if (app) AddLine(*app);
    }
    Vantle::UI::PopupDesign::SetShown(_closeButton, false);
    StartTimer(CloseTimer, _closeButtonAppearDelay, [this] { ShowCloseButton(); });
}

void CrosspromoMultiSlotNativePopup::ClearLines() {
    for (Line& entry : _lines) {
        if (auto* line = entry.line.Get()) {
            line->OnCTACalled.Unsubscribe(entry.subscription);
            Platform::Destroy(&line->GetGameObject());
        }
    }
    _lines.clear();
}

void CrosspromoMultiSlotNativePopup::AddLine(const CrosspromoApp& app) {
    auto* content = _content.Get();
    if (!content) return;
    CrosspromoMultiSlotLine& line = lineTemplate(*content);
    // The count is read before the new row is stored, so it is the row's index: centres fall at
    // -65, -195 and -325.
    Platform::UI::RectOf(line.GetGameObject())
        .SetAnchoredPosition({0, -CrosspromoMultiSlotLine::Height * (static_cast<float>(_lines.size()) + 0.5f)});
    line.Setup(app);
    const auto subscription = line.OnCTACalled.Subscribe([this](const std::string& appId) { OnCTACalled(appId); });
    _lines.push_back({&line, subscription});
}

void CrosspromoMultiSlotNativePopup::Hide() {
    // Otherwise a timer from this showing could reveal the close button too early in the next one.
    CancelTimer(CloseTimer);
    GetGameObject().SetActive(false);
}

void CrosspromoMultiSlotNativePopup::ShowCloseButton() { Vantle::UI::PopupDesign::SetShown(_closeButton, true); }

bool CrosspromoMultiSlotNativePopup::IsCloseButtonShown() const { return Vantle::UI::PopupDesign::IsShown(_closeButton); }

void CrosspromoMultiSlotNativePopup::OnCloseClicked() { Hide(); }

void CrosspromoMultiSlotNativePopup::OnCTACalled(const std::string& appId) { Crosspromo::Instance().InstallOrPlayNative(appId); }

}  // namespace Tandrel::Crosspromo::UI
