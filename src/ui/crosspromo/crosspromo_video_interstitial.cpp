/*
 * Builds and runs a full-screen looping video promotion. Create assembles a black backdrop, the
 * image the video appears in, the player and two buttons, and leaves the screen inactive. Show
 * stores the app id, prepares the texture that the player draws into and the image displays, and
 * starts playback and the close timer. While the screen runs, LateUpdate keeps the image's sprite
 * matched to the texture's size. Both buttons end in Hide.
 */
#include "ui/crosspromo/crosspromo_video_interstitial.h"

#include <algorithm>
#include <cmath>

#include "ads/ads_helper.h"
#include "crosspromo/crosspromo.h"
#include "platform/base/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"
#include "ui/popups/popup_design.h"
#include "ui/popups/promotion_icon.h"

namespace Tandrel::Crosspromo::UI {

namespace {

namespace Design = Vantle::UI::PopupDesign;

constexpr char CloseTimer[] = "ShowCloseButton";

// Anchors on opposite corners with zero offsets make the object cover its parent, whatever size
// the parent has or later takes.
void Stretch(Platform::GameObject& object) {
    Platform::UI::RectTransform& rect = Platform::UI::RectOf(object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

// Both anchors sit on one point, so the size delta is the object's actual size and the position is
// an offset from that point. For the close button, anchor {1, 1} with {-50, -50} means 50 units
// inwards from the parent's right and top edges.
Platform::UI::RectTransform& Corner(Platform::GameObject& object, Platform::Vector2 anchor, Platform::Vector2 position,
                                    Platform::Vector2 size) {
    Platform::UI::RectTransform& rect = Platform::UI::RectOf(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Rounds to the nearest pixel but never below 1, so a screen that reports no size still yields a
// texture with a pixel in it: 719.6 gives 720, 0.2 gives 1.
int ScreenPixels(float logical) { return std::max(1, static_cast<int>(std::lround(logical))); }

}  // namespace

CrosspromoVideoInterstitial& CrosspromoVideoInterstitial::Create(Platform::GameObject& canvas) {
    Platform::GameObject& screen = Platform::UI::CreateUIObject("CrosspromoVideoInterstitial", canvas);
    Stretch(screen);
    screen.AddComponent<Platform::UI::Image>()->SetColor({0, 0, 0, 1});
    auto* interstitial = screen.AddComponent<CrosspromoVideoInterstitial>();

    Platform::GameObject& render = Platform::UI::CreateUIObject("RenderImage", screen);
    Stretch(render);
    auto* image = render.AddComponent<Platform::UI::Image>();
    // The video keeps its proportions, and the black backdrop fills whatever the picture leaves
    // uncovered.
    image->SetPreserveAspect(true);
    interstitial->_renderImage = image;
    // The screen stays until the player leaves it, so the video plays on in a loop.
    auto* player = render.AddComponent<Platform::VideoPlayer>();
    player->SetLooping(true);
    interstitial->_videoPlayer = player;

    auto& cta = Design::PushButton(screen, "ButtonCTA", Design::Success, {0, 0}, {360, 80});
    // The button was created at a provisional {0, 0}; this moves it to the middle of the bottom
    // edge, 90 units up.
    Corner(cta.GetGameObject(), {0.5f, 0}, {0, 90}, {360, 80});
    cta.onClick.Subscribe([interstitial] { interstitial->OnCTAClicked(); });
    interstitial->_ctaLabel = &Design::LabelOf(cta);
    auto& close = Design::PushButton(screen, "ButtonClose", Design::Secondary, {0, 0}, {64, 64});
    Corner(close.GetGameObject(), {1, 1}, {-50, -50}, {64, 64});
    Design::LabelOf(close).SetText(u"\u2715");
    close.onClick.Subscribe([interstitial] { interstitial->OnCloseClicked(); });
    interstitial->_closeButton = &close.GetGameObject();
    screen.SetActive(false);
    return *interstitial;
}

void CrosspromoVideoInterstitial::Show(const std::shared_ptr<CrosspromoApp>& app) {
    if (!app) return;
    _appId = app->Id;
    // The texture is created on the first showing and kept for later ones, at whatever size the
    // player has since given it.
    if (!_renderTexture) {
        _renderTexture = Platform::Picture(ScreenPixels(Platform::UI::Screen::Width()), ScreenPixels(Platform::UI::Screen::Height()));
    }
    // Black covers the last frame of an earlier video until the new one delivers its first.
    _renderTexture->Fill({0, 0, 0, 255});
    Vantle::UI::PopupDesign::SetShown(_closeButton, false);
    GetGameObject().SetActive(true);
    if (auto* label = _ctaLabel.Get()) {
        label->SetText(Platform::Text::ToUtf16(app->Installed ? app->DisplayCTAPlay : app->DisplayCTAInstall));
    }
    _renderImage->SetSprite(Platform::UI::Sprite::Whole(*_renderTexture, "crosspromo-video"));
    // The cache hands out a "file://" location; the player reads a file.
    _videoPlayer->SetSource(Vantle::UI::LocalMediaFile(app->LocalVideoPath).value_or(std::filesystem::path()));
    _videoPlayer->SetTarget(*_renderTexture);
    _videoPlayer->Play();
    StartTimer(CloseTimer, _closeButtonAppearDelay, [this] { ShowCloseButton(); });
}

// The player resizes the texture to the video's own size: the image follows it.
void CrosspromoVideoInterstitial::LateUpdate() {
    auto* image = _renderImage.Get();
    // Before the first Show there is neither a texture nor a sprite to compare.
    if (!image || !_renderTexture || !image->GetSprite()) return;
    const Platform::UI::PixelRect& shown = image->GetSprite()->rect;
    // If the texture began as 1080x1920 and the player made it 720x1280, the sprite's rect still
    // has the old size, so a new sprite is made. On the next frame the sizes agree and nothing is
    // rebuilt.
    if (shown.width != _renderTexture->Width() || shown.height != _renderTexture->Height()) {
        image->SetSprite(Platform::UI::Sprite::Whole(*_renderTexture, "crosspromo-video"));
    }
}

void CrosspromoVideoInterstitial::ShowCloseButton() { Vantle::UI::PopupDesign::SetShown(_closeButton, true); }

bool CrosspromoVideoInterstitial::IsCloseButtonShown() const { return Vantle::UI::PopupDesign::IsShown(_closeButton); }

void CrosspromoVideoInterstitial::OnCloseClicked() { Hide(); }

void CrosspromoVideoInterstitial::OnCTAClicked() {
    Crosspromo& service = Crosspromo::Instance();
    if (service.Initialized()) service.InstallOrPlayVideo(_appId);
    Hide();
}

void CrosspromoVideoInterstitial::Hide() {
    if (auto* player = _videoPlayer.Get()) player->Stop();
    GetGameObject().SetActive(false);
    // The time is taken on leaving, so the seconds spent watching do not count towards the pause
    // before the next ad.
    Vantle::Appendix::AdsHelper::MarkLastSeenAdTimestamp();
}

}  // namespace Tandrel::Crosspromo::UI
