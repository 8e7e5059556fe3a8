/*
 * Builds the game screen's background and card objects in code and wires them into the controller.
 * The two public builders create objects under the given canvas, fill in the panels' public fields
 * and store the panels in the controller's fields. The level card and the loading card share one
 * resting place, whose address both panels keep. The game objects own the components, so the
 * pointers handed out here are valid only as long as those objects.
 */
#include "screen/game_scene_card.h"

#include <string>

#include "platform/ui/ratio_fitter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screen/layout.h"
#include "ui/panels/background_panel.h"
#include "ui/panels/card_panel.h"
#include "ui/panels/collections.h"
#include "ui/panels/loading_panel.h"
#include "ui/panels/picture_panel.h"
#include "ui/popups/popup_design.h"

namespace Vantle::Screens {

using namespace Platform;
using namespace Platform::UI;
namespace Design = Vantle::UI::PopupDesign;

namespace {

// Sizes the colour table and drives the loop in ThemeStyles, so a further style needs both another
// colour and another theme file.
constexpr int ThemeStyleCount = 3;
// Channels run from 0 to 1: the first colour's 0x4F is 79, and 79 / 255 is about 0.31.
constexpr Color BadgeColors[ThemeStyleCount] = {{0x4F / 255.0f, 0x7C / 255.0f, 0xFF / 255.0f, 1},
                                                {0x2E / 255.0f, 0xCC / 255.0f, 0x71 / 255.0f, 1},
                                                {0xE0 / 255.0f, 0x9A / 255.0f, 0x1F / 255.0f, 1}};

std::vector<Models::ThemeStyle> ThemeStyles() {
    std::vector<Models::ThemeStyle> styles;
    for (int i = 0; i < ThemeStyleCount; ++i) {
        Models::ThemeStyle style;
        style.fontMaterial = {Font{std::string(DefaultFontFamily), true}, Color::White()};
        // File names count from 1 while the colours count from 0, so theme-1.svg goes with
        // BadgeColors[0].
        style.backgroundSprite = Design::LoadSprite("ui/screen/theme-" + std::to_string(i + 1) + ".svg");
        style.backgroundColor = BadgeColors[i];
        styles.push_back(std::move(style));
    }
    return styles;
}

// Where both cards rest: the card is placed here again on every show.
RectTransform& BuildRestingPlace(GameObject& canvas) {
    // Carries no image of its own; it serves as a position. It is given the same anchors, offset
    // and size as the two cards, so a card placed on it matches exactly.
    GameObject& place = CreateUIObject("CardPlace", canvas);
    return Layout::PlaceAt(place, {0.5f, 1}, {0.5f, 1}, {0, CardTop}, CardSize);
}

void BuildPicture(GameObject& card, UI::PicturePanel& panel) {
    GameObject& picture = CreateUIObject("Picture", card);
    Layout::Stretch(picture);
    auto* image = picture.AddComponent<Image>();
    // The picture is stretched over the whole card, so it must not catch pointer input.
    image->SetRaycastTarget(false);
    panel.picture = image;
    // The title is 500 - 48 = 452 wide, narrower than the card, so long themes keep clear of its
    // edges.
    Label& theme = Design::TextLabel(card, "Theme", 30, {0, -18}, {CardSize.x - 48, 130}, true);
    theme.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    panel.label = &theme;
    GameObject& indicator = CreateUIObject("LevelIndicator", card);
    panel.levelIndicator = &Layout::PlaceAt(indicator, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {150, 44});
    auto* badge = indicator.AddComponent<Image>();
    badge->SetSprite(Design::RoundedSprite());
    // Slicing stretches the middle of the sprite and leaves its rounded corners undistorted at
    // this size.
    badge->SetType(ImageType::Sliced);
    panel.levelBackground = badge;
    // The label has the badge's own 150 by 44 box, so the centred number sits in the middle of the
    // badge.
    Label& number = Design::OneLine(Design::TextLabel(indicator, "LevelLabel", 24, {0, 0}, {150, 44}, true));
    number.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    panel.levelLabel = &number;
}

UI::CardPanel& BuildCard(GameObject& canvas, RectTransform& place) {
    GameObject& card = CreateUIObject("CardPanel", canvas);
    Layout::PlaceAt(card, {0.5f, 1}, {0.5f, 1}, {0, CardTop}, CardSize);
    card.AddComponent<CanvasGroup>();
    // Must sit on the same object as the CardPanel added below, because BuildCardPanels finds it
    // with GetComponent on that panel.
    auto* picture = card.AddComponent<UI::PicturePanel>();
    BuildPicture(card, *picture);
    auto* panel = card.AddComponent<UI::CardPanel>();
    // The panel gets the resting place and the canvas as plain pointers, so both must outlive it.
    panel->backgroundCardPanel = &place;
    panel->canvasRectTransform = &RectOf(canvas);
    return *panel;
}

UI::LoadingPanel& BuildLoadingCard(GameObject& canvas, RectTransform& place) {
    GameObject& card = CreateUIObject("LoadingPanel", canvas);
    Layout::PlaceAt(card, {0.5f, 1}, {0.5f, 1}, {0, CardTop}, CardSize);
    // Starts fully transparent: the loading card occupies the same spot as the level card and
    // would otherwise be seen together with it.
    card.AddComponent<CanvasGroup>()->SetAlpha(0);
    auto* face = card.AddComponent<Image>();
    face->SetSprite(Design::LoadSprite("ui/screen/loading-card.svg"));
    GameObject& icon = CreateUIObject("Icon", card);
    Layout::PlaceAt(icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {72, 72});
    auto* iconImage = icon.AddComponent<Image>();
    iconImage->SetSprite(Design::LoadSprite("ui/panels/loading-icon.svg"));
    auto* panel = card.AddComponent<UI::LoadingPanel>();
    panel->icon = iconImage;
    panel->backgroundCardPanel = &place;
    panel->canvasRectTransform = &RectOf(canvas);
    return *panel;
}

}  // namespace

void BuildBackgroundPanel(GameObject& canvas, Controllers::GameSceneController& controller) {
    // A plain colour over the whole canvas, separate from the picture, so the screen has a
    // background even when no picture is set.
    GameObject& backdrop = CreateUIObject("Backdrop", canvas);
    Layout::Stretch(backdrop);
    backdrop.AddComponent<Image>()->SetColor(Layout::Background);
    GameObject& background = CreateUIObject("BackgroundPanel", canvas);
    Layout::Stretch(background);
    auto* fitter = background.AddComponent<AspectRatioFitter>();
    // Keeps the picture's proportions while covering the whole parent, so the excess runs over the
    // edges instead of leaving bars.
    fitter->aspectMode = AspectMode::EnvelopeParent;
    auto* panel = background.AddComponent<UI::BackgroundPanel>();
    auto* image = background.AddComponent<Image>();
    image->SetRaycastTarget(false);
    // The panel gets the image and the fitter together, since a new picture can bring a new aspect
    // ratio.
    panel->image = image;
    panel->aspectRatioFitter = fitter;
    controller.backgroundPanel = panel;
    controller.bgCollection = UI::LoadBackgroundCollection();
    controller.musicCollection = UI::LoadMusicCollection();
}

void BuildCardPanels(GameObject& canvas, Controllers::GameSceneController& controller) {
    // Built first because both cards store its address.
    RectTransform& place = BuildRestingPlace(canvas);
    controller.cardPanel = &BuildCard(canvas, place);
    controller.picturePanel = controller.cardPanel->GetComponent<UI::PicturePanel>();
    controller.loadingPanel = &BuildLoadingCard(canvas, place);
    // Until this is filled, the controller's GetStyleForLevel finds no styles and answers none.
    controller.themeStyles = ThemeStyles();
}

}  // namespace Vantle::Screens
