/*
 * Builds the end-of-level panel as a tree of UI objects and hands its parts to the components that
 * drive them. Build makes a root that fills the canvas, an overlay inside it and a card inside
 * that, then fills the card. The helpers store what they make in the public fields of
 * ProgressPanel, ProgressBar and LevelRatingPanel, which is how those components reach their
 * objects. The chest is a child of the bar, so the bar has to be built first.
 */
#include "ui/panels/progress_panel_design.h"

#include "framework/localisation/localizer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "ui/popups/popup_design.h"

namespace Vantle::UI::ProgressPanelDesign {

namespace {

using namespace Platform;
using namespace Platform::UI;
namespace Design = PopupDesign;

constexpr Vector2 PanelSize{500, 420};
constexpr Vector2 BarSize{460, 110};
constexpr Vector2 TrackSize{360, 26};
// The knob is taller than the 26-unit track, so it stands out by 4 units above and below it.
constexpr float IndicatorSize = 34;
// Colour channels run from 0 to 1, hence the division: 0x33 is 51, and 51 / 255 gives 0.2.
constexpr Color Track{0x1E / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1};

// Anchors and pivots the rectangle at the same point of its parent and of itself.
RectTransform& Pin(RectTransform& rect, Vector2 point) {
    // The position is read before the anchors and pivot change and written back after, so the same
    // numbers now count from the new point. The level label's y of -80, for instance, ends up
    // meaning 80 below the card's top edge.
    const Vector2 position = rect.AnchoredPosition();
    rect.SetAnchors(point, point);
    rect.SetPivot(point);
    rect.SetAnchoredPosition(position);
    return rect;
}

Image& Rounded(GameObject& parent, std::string name, Color color, Vector2 position, Vector2 size) {
    GameObject& object = CreateUIObject(std::move(name), parent);
    Design::Place(object, position, size);
    auto* image = object.AddComponent<Image>();
    image->SetSprite(Design::RoundedSprite());
    image->SetType(ImageType::Sliced);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return *image;
}

ProgressBar& BuildBar(GameObject& card) {
    GameObject& object = CreateUIObject("ProgressBar", card);
    Design::Place(object, {0, 0}, BarSize);
    auto* bar = object.AddComponent<ProgressBar>();
    bar->canvasGroup = object.AddComponent<CanvasGroup>();

    // Pinned to the bar's lower left corner, the track covers x 0 to 360 of the bar's 460 and
    // leaves the rest for the chest.
    Image& track = Rounded(object, "Track", Track, {0, 20}, TrackSize);
    Pin(track.Rect(), {0, 0});
    bar->container = &track.Rect();

    Image& fill = Rounded(track.GetGameObject(), "Fill", Design::Success, {0, 0}, {IndicatorSize, TrackSize.y});
    // With the pivot in the middle of its left edge, the fill extends to the right when its width
    // changes.
    Pin(fill.Rect(), {0, 0.5f});
    bar->content = &fill.Rect();

    Image& knob = Rounded(track.GetGameObject(), "Indicator", Design::TextColor, {0, 0}, {IndicatorSize, IndicatorSize});
    Pin(knob.Rect(), {0, 0.5f});
    bar->indicator = &knob.Rect();
    // A child of the knob, so the points text travels along with it.
    Label& counter = Design::OneLine(Design::TextLabel(knob.GetGameObject(), "Counter", 22, {0, 36}, {90, 30}, true));
    bar->counterLabel = &counter;
    bar->sideMargin = 4;
    return *bar;
}

CanvasGroup& BuildRewardIcon(ProgressBar& bar) {
    Image& chest = Design::PictureImage(bar.GetGameObject(), "RewardIcon", Design::LoadSprite("ui/panels/reward-chest.svg"),
                                        {-40, 75}, {76, 76});
    RectTransform& rect = chest.Rect();
    // The anchors alone move to the bar's lower right corner and the pivot stays, unlike in Pin.
    // Setting the position again makes -40 count from that corner: x 420 on the 460-wide bar,
    // beyond the track's end at 360.
    rect.SetAnchors({1, 0}, {1, 0});
    rect.SetAnchoredPosition({-40, 75});
    return *chest.GetGameObject().AddComponent<CanvasGroup>();
}

Button& VoteButton(GameObject& parent, std::string name, std::string_view picture, Color color, float x) {
    Button& button = Design::PushButton(parent, std::move(name), color, {x, 0}, {64, 52});
    // The thumb picture stands in for the text, so the label that comes with the button is
    // switched off.
    Design::LabelOf(button).GetGameObject().SetActive(false);
    Design::PictureImage(button.GetGameObject(), "Thumb", Design::LoadSprite(picture), {0, 0}, {30, 30});
    return button;
}

LevelRatingPanel& BuildRating(GameObject& card) {
    GameObject& object = CreateUIObject("LevelRating", card);
    Design::Place(object, {0, -80}, {460, 60});
    // The row is 60 tall and its lower edge sits 80 below the card's, so it starts wholly under
    // the card.
    Pin(RectOf(object), {0.5f, 0});
    auto* rating = object.AddComponent<LevelRatingPanel>();
    rating->canvasGroup = object.AddComponent<CanvasGroup>();
    Label& question = Design::TextLabel(object, "Question", 22, {-70, 0}, {310, 60});
    question.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    rating->label = &question;
    rating->upButton = &VoteButton(object, "VoteUp", "ui/panels/thumb-up.svg", Design::Success, 128);
    rating->downButton = &VoteButton(object, "VoteDown", "ui/panels/thumb-down.svg", Design::Secondary, 198);
    LevelRatingPanel* panel = rating;
    // The handlers hold a plain pointer, so the rating component must exist for as long as these
    // two child buttons can be pressed.
    rating->upButton->onClick.Subscribe([panel] { panel->OnVoteUpClicked(); });
    rating->downButton->onClick.Subscribe([panel] { panel->OnVoteDownClicked(); });
    return *rating;
}

}  // namespace

ProgressPanel& Build(GameObject& canvas) {
    GameObject& root = CreateUIObject("ProgressPanel", canvas);
    RectTransform& rootRect = RectOf(root);
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetOffsetMin({0, 0});
    rootRect.SetOffsetMax({0, 0});
    // The component sits on the root, not on the overlay, so switching the overlay off leaves the
    // component's own object active.
    auto* panel = root.AddComponent<ProgressPanel>();

    GameObject& overlay = Design::Overlay(root, "Overlay");
    overlay.GetComponent<Image>()->SetColor({0.02f, 0.03f, 0.08f, 0.45f});
    panel->overlay = &overlay;

    Image& card = Rounded(overlay, "Panel", Design::Card, {0, 0}, PanelSize);
    // At y 0 the card stands on the overlay's bottom edge; at -420, its own height, it would be
    // just below it.
    Pin(card.Rect(), {0.5f, 0});
    panel->panel = &card.Rect();
    GameObject& cardObject = card.GetGameObject();

    Label& level = Design::OneLine(Design::TextLabel(cardObject, "LevelLabel", 36, {0, -80}, {460, 50}, true));
    Pin(level.Rect(), {0.5f, 1});
    panel->levelLabel = &level;

    ProgressBar& bar = BuildBar(cardObject);
    panel->progressBar = &bar;
    panel->rewardIcon = &BuildRewardIcon(bar);
    panel->rateLevelPanel = &BuildRating(cardObject);

    Button& next = Design::PushButton(cardObject, "NextButton", Design::Primary, {0, -80}, {300, 64});
    Pin(RectOf(next.GetGameObject()), {0.5f, 0});
    // The text is looked up once, while building.
    Design::LabelOf(next).SetText(Korvane::Core::Localization::Localizer::String("btn.next.level"));
    panel->nextButton = &next;
    next.onClick.Subscribe([panel] { panel->OnButtonDidClick(); });
    return *panel;
}

}  // namespace Vantle::UI::ProgressPanelDesign
