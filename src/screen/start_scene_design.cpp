/*
 * Lays out the start screen in code as one tree under a single canvas. BuildStartScene makes the
 * canvas and a full-size background, adds the title and loading label, and then attaches the
 * controller. The bar is built last and set to zero before its pointer goes to the controller, so
 * the controller receives a bar that is already complete.
 */
#include "screen/start_scene_design.h"

#include "build_settings.h"
#include "framework/localisation/localizer.h"
#include "platform/base/text.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "screen/start_scene_controller.h"
#include "ui/panels/loading_bar.h"
#include "ui/popups/popup_design.h"

namespace Vantle::Screens {

using namespace Platform;
using namespace Platform::UI;
namespace Design = Vantle::UI::PopupDesign;

namespace {

constexpr Color BackgroundColor{0x1E / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1};
constexpr Vector2 BarSize{360, 22};

// With the anchors on the parent's opposite corners and both offsets zero, the rectangle takes the
// parent's size and follows it when that changes.
void Stretch(GameObject& object) {
    RectTransform& rect = RectOf(object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

void BuildTexts(GameObject& canvas) {
    Label& title = Design::OneLine(Design::TextLabel(canvas, "Title", 40, {0, 90}, {500, 60}, true));
    // The label takes UTF-16 text, so the name from the build settings is converted first.
    title.SetText(Platform::Text::ToUtf16(BuildSettings::AppName));
    Label& loading = Design::OneLine(Design::TextLabel(canvas, "LoadingText", 22, {0, -60}, {400, 40}));
    loading.SetText(Korvane::Core::Localization::Localizer::String("lbl.loading"));
    loading.SetColor(Design::Muted);
}

// The bar grows inside its rounded track from the left edge.
Vantle::UI::LoadingBar& BuildLoadingBar(GameObject& canvas) {
    GameObject& track = CreateUIObject("LoadingBar", canvas);
    Design::Place(track, {0, -20}, BarSize);
    auto* trackImage = track.AddComponent<Image>();
    trackImage->SetSprite(Design::RoundedSprite());
    trackImage->SetType(ImageType::Sliced);
    trackImage->SetColor(Design::Card);
    GameObject& fill = CreateUIObject("Bar", track);
    RectTransform& rect = RectOf(fill);
    // Both anchors lie on the track's left edge, so the fill takes its full height from the track,
    // while its width is independent and starts at zero.
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    auto* fillImage = fill.AddComponent<Image>();
    fillImage->SetSprite(Design::RoundedSprite());
    fillImage->SetType(ImageType::Sliced);
    fillImage->SetColor(Design::Primary);
    auto* bar = track.AddComponent<Vantle::UI::LoadingBar>();
    bar->bar = fillImage;
    bar->barContainer = &RectOf(track);
    // The minimum length is the track's height, 22 of its 360 units.
    bar->barMinLength = BarSize.y;
    // Comes after the image, container and minimum length are assigned, so the first value reaches
    // a fully wired bar.
    bar->SetProgressValue(0);
    return *bar;
}

}  // namespace

void BuildStartScene(Scene scene) {
    GameObject* canvas = GameObject::Create("StartCanvas", scene);
    RectOf(*canvas);
    canvas->AddComponent<Canvas>()->FitScreen();
    GameObject& background = CreateUIObject("Background", *canvas);
    Stretch(background);
    background.AddComponent<Image>()->SetColor(BackgroundColor);
    BuildTexts(*canvas);
    auto* controller = canvas->AddComponent<Controllers::StartSceneController>();
    controller->loadingProgressBar = &BuildLoadingBar(*canvas);
}

}  // namespace Vantle::Screens
