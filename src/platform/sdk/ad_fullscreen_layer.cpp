/*
 * Builds a full-screen ad out of ordinary UI objects and runs it through two phases. While the
 * countdown runs, Update rewrites its label from unscaled time; when it reaches zero the label
 * gives way to the close button and the first callback runs. From then on the button and the back
 * key both lead to the second callback. Pressing does not remove the layer by itself: whoever
 * opened it has to call Close.
 */
#include "platform/sdk/ad_fullscreen_layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/text.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace Platform::Sdk {

namespace {

using UI::HorizontalAlignment;
using UI::VerticalAlignment;

constexpr Color Backdrop{0.05f, 0.05f, 0.08f, 1.0f};
constexpr Color Creative{0.16f, 0.42f, 0.78f, 1.0f};
constexpr Color CloseFill{1.0f, 1.0f, 1.0f, 0.92f};
constexpr Color CloseText{0.1f, 0.1f, 0.12f, 1.0f};

// A rectangle anchored at `anchor` of its parent, its pivot there too.
UI::RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    UI::RectTransform& rect = UI::RectOf(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Anchors at opposite corners with zero offsets make the object follow its parent's size.
void Stretch(GameObject& object) {
    UI::RectTransform& rect = UI::RectOf(object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

UI::Label& AddLabel(GameObject& object, std::u16string text, float size, Color color, bool bold = false) {
    auto* label = object.AddComponent<UI::Label>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetFont(UI::Font{std::string(UI::DefaultFontFamily), bold});
    label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label->SetRichText(false);
    label->SetRaycastTarget(false);
    return *label;
}

}  // namespace

// The root is kept across scene loads, so the layer stays until Close destroys it.
AdFullscreenLayer& AdFullscreenLayer::Open(const AdLayerContent& content, std::function<void()> onCountdownEnded,
                                           std::function<void()> onClosePressed) {
    GameObject& root = UI::CreateCanvas("AdFullscreenLayer");
    DontDestroyOnLoad(&root);
    root.GetComponent<UI::Canvas>()->SetSortingOrder(SortingOrder);
    auto* layer = root.AddComponent<AdFullscreenLayer>();
    layer->onCountdownEnded_ = std::move(onCountdownEnded);
    layer->onClosePressed_ = std::move(onClosePressed);
    layer->openedAt_ = Time::UnscaledElapsed();
    // An infinite or NaN length counts as 0, and so does a negative one, so the layer can always
    // become closable.
    layer->countdownSeconds_ = std::isfinite(content.countdownSeconds) ? std::max(0.0, content.countdownSeconds) : 0.0;
    layer->countdownVerb_ = content.countdownVerb;
    layer->Build(content);
    // Needs the label made by Build, and gives it text before the first Update. A countdown of 0
    // is not ended here but in Update, so the caller has its reference to the layer before
    // onCountdownEnded runs.
    layer->ShowCountdown(layer->countdownSeconds_);
    return *layer;
}

void AdFullscreenLayer::Build(const AdLayerContent& content) {
    GameObject& root = GetGameObject();
    GameObject& backdrop = UI::CreateUIObject("Backdrop", root);
    Stretch(backdrop);
    backdrop.AddComponent<UI::Image>()->SetColor(Backdrop);

    GameObject& creative = UI::CreateUIObject("Creative", root);
    Place(creative, {0.5f, 0.5f}, {0, -20}, {460, 640});
    creative.AddComponent<UI::Image>()->SetColor(Creative);
    AddLabel(UI::CreateUIObject("Badge", creative), u"TEST AD", 64, Color::White(), true);
    Place(*creative.FindChild("Badge"), {0.5f, 0.5f}, {0, 90}, {420, 90});
    AddLabel(UI::CreateUIObject("Format", creative), content.format, 34, Color::White());
    Place(*creative.FindChild("Format"), {0.5f, 0.5f}, {0, 0}, {420, 50});
    AddLabel(UI::CreateUIObject("Network", creative), content.network, 22, Color(0.85f, 0.9f, 1.0f));
    Place(*creative.FindChild("Network"), {0.5f, 0.5f}, {0, -60}, {420, 40});

    GameObject& countdown = UI::CreateUIObject("Countdown", root);
    Place(countdown, {1, 1}, {-24, -24}, {260, 56});
    countdown_ = &AddLabel(countdown, u"", 24, Color::White());
    countdown_->SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Middle);

    GameObject& close = UI::CreateUIObject("CloseButton", root);
    // Same corner and offset as the countdown, which the button replaces; only one of the two is
    // active at a time.
    Place(close, {1, 1}, {-24, -24}, {150, 56});
    close.AddComponent<UI::Image>()->SetColor(CloseFill);
    close.AddComponent<UI::Button>()->onClick.Subscribe([this] { PressClose(); });
    AddLabel(UI::CreateUIObject("Text", close), u"Close", 26, CloseText, true);
    Stretch(*close.FindChild("Text"));
    close.SetActive(false);
    closeButton_ = &close;
}

// Computed from the opening time instead of summed per frame, so frame lengths add no error.
// Opened at 100 with 5 seconds to run, it gives 2.5 at 102.5 and 0 from 105 on.
double AdFullscreenLayer::SecondsLeft() const {
    if (closable_) return 0.0;
    return std::max(0.0, countdownSeconds_ - (Time::UnscaledElapsed() - openedAt_));
}

void AdFullscreenLayer::Update() {
    if (closable_) return;
    const double left = SecondsLeft();
    if (left > 0.0) {
        ShowCountdown(left);
        return;
    }
    EndCountdown();
}

void AdFullscreenLayer::ShowCountdown(double secondsLeft) {
    if (UI::Label* label = countdown_.Get()) {
        // Rounded up, so a running countdown never reads 0: 4.2 shows as 5 and 0.1 as 1.
        const auto whole = static_cast<long long>(std::ceil(secondsLeft));
        label->SetText(countdownVerb_ + u" " + Text::ToUtf16(std::to_string(whole)) + u" s");
    }
}

void AdFullscreenLayer::EndCountdown() {
    // Set before the callback: Update returns early from now on, which makes this run once, and
    // code called from the callback already sees the layer as closable.
    closable_ = true;
    if (GameObject* countdown = countdown_ ? &countdown_->GetGameObject() : nullptr) countdown->SetActive(false);
    if (GameObject* close = closeButton_.Get()) close->SetActive(true);
    // Called through a copy, because the callback may call Close, which clears the member while it
    // would still be running.
    const auto onCountdownEnded = onCountdownEnded_;
    if (onCountdownEnded) onCountdownEnded();
}

void AdFullscreenLayer::PressClose() {
    // A copy: the press may close the layer, which lets go of its callbacks.
    const auto onClosePressed = onClosePressed_;
    if (onClosePressed) onClosePressed();
}

void AdFullscreenLayer::OnKey(UI::Input::KeyCode key) {
    // Back does nothing during the countdown, so it cannot skip the wait.
    if (key == UI::Input::KeyCode::Back && closable_) PressClose();
}

void AdFullscreenLayer::Close() {
    // The object lives on until the end of the frame; with the callbacks cleared, an Update or a
    // press in that time no longer reaches the opener.
    onClosePressed_ = nullptr;
    onCountdownEnded_ = nullptr;
    Destroy(&GetGameObject());
}

}  // namespace Platform::Sdk
