/*
 * Creates the feedback overlays and connects them to the level's existing widgets. Build first
 * brings the layout up to date, then has one helper each make the bubble, the title, the cloud and
 * the confetti, and stores the results together with the caller's widgets in a single
 * ValidationAnimator. Burst holds the particle settings that cloud and confetti share, and its
 * callers add the rest. Creation order matters throughout, both for drawing and for components
 * that look up their neighbours.
 */
#include "ui/feedback/feedback_design.h"

#include <string>
#include <vector>

#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "ui/popups/popup_design.h"

namespace Vantle::UI::FeedbackDesign {

namespace {

using namespace Platform;
using namespace Platform::UI;
namespace Design = PopupDesign;

// A picture with an opacity group, centred in `parent`.
CanvasGroup& GroupedPicture(GameObject& parent, std::string name, std::string_view asset, Vector2 size) {
    Image& image = Design::PictureImage(parent, std::move(name), Design::LoadSprite(asset), {0, 0}, size);
    // The group sits on the picture's own object, so BubbleAnimator can fade and scale the same
    // object through this one reference.
    return *image.GetGameObject().AddComponent<CanvasGroup>();
}

BubbleAnimator& BuildBubble(GameObject& canvas, const Widgets& widgets) {
    GameObject& object = CreateUIObject("PictureBubble", canvas);
    // The position is provisional: BubbleAnimator::Prepare moves the object to the spot over the
    // picture.
    Design::Place(object, {0, 0}, {200, 200});
    auto* bubble = object.AddComponent<BubbleAnimator>();
    // The ring is created before the bubble, so the bubble is drawn above it.
    bubble->shockwave = &GroupedPicture(object, "Shockwave", "ui/feedback/shockwave.svg", {200, 200});
    CanvasGroup& bubbleGroup = GroupedPicture(object, "Bubble", "ui/feedback/bubble-wait.svg", {120, 120});
    bubble->bubbleCanvas = &bubbleGroup;
    // GroupedPicture put the image and the group on one object. The animator needs both: the image
    // to swap sprites, the group to fade.
    bubble->bubble = bubbleGroup.GetComponent<Image>();
    bubble->bubbleWaitSprite = Design::LoadSprite("ui/feedback/bubble-wait.svg");
    bubble->bubbleRevealSprite = Design::LoadSprite("ui/feedback/bubble-reveal.svg");
    bubble->picture = &widgets.picture;
    bubble->backgroundCardPanel = &widgets.backgroundCardPanel;
    bubble->canvas = &RectOf(canvas);
    return *bubble;
}

TitleAnimator& BuildTitle(GameObject& canvas, const Widgets& widgets) {
    GameObject& object = CreateUIObject("FeedbackTitle", canvas);
    Design::Place(object, {0, 0}, {440, 190});
    // The opacity group and the layout group must exist before TitleAnimator is added, because its
    // Awake looks up the layout once and keeps the result. Added later, the layout would be missed
    // and the title's spacing never applied.
    object.AddComponent<CanvasGroup>();
    auto* layout = object.AddComponent<VerticalLayoutGroup>();
    layout->childAlignment = TextAnchor::MiddleCenter;
    auto* title = object.AddComponent<TitleAnimator>();
    // The vertical layout follows child order, so the icon, created first, stands above the text.
    Image& icon = Design::PictureImage(object, "Icon", Design::LoadSprite("ui/feedback/valid-icon.svg"), {0, 0}, {110, 110});
    title->icon = &icon;
    Label& text = Design::OneLine(Design::TextLabel(object, "Title", 40, {0, 0}, {440, 80}, true));
    text.SetColor(Design::Gold);
    title->title = &text;
    title->validIconSprite = Design::LoadSprite("ui/feedback/valid-icon.svg");
    title->successIconSprite = Design::LoadSprite("ui/feedback/success-icon.svg");
    // Despite the field's name these are localisation keys; TitleAnimator picks one at random for
    // each correct guess that is not the last.
    title->validTitleSprites = {"lbl.feedback.valid.1", "lbl.feedback.valid.2", "lbl.feedback.valid.3",
                                "lbl.feedback.valid.4"};
    title->successTitleSprite = "lbl.feedback.success";
    title->picture = &widgets.picture;
    title->backgroundCardPanel = &widgets.backgroundCardPanel;
    title->canvas = &RectOf(canvas);
    return *title;
}

// Makes a particle system that stays silent until it is played, and then emits only what its burst
// list holds, since the continuous rate is zero. The caller must fill that list, or nothing
// appears.
ParticleSystem& Burst(GameObject& parent, std::string name, Color start, Color end) {
    GameObject& object = CreateUIObject(std::move(name), parent);
    Design::Place(object, {0, 0}, {10, 10});
    auto* particles = object.AddComponent<ParticleSystem>();
    particles->settings.playOnAwake = false;
    particles->settings.looping = false;
    particles->settings.rateOverTime = 0;
    particles->settings.startColor = start;
    particles->settings.endColor = end;
    return *particles;
}

ParticleSystem& BuildCloud(GameObject& canvas) {
    // The end colour has zero alpha, so the particles fade out instead of vanishing abruptly.
    ParticleSystem& cloud = Burst(canvas, "Cloud", {0.85f, 0.87f, 0.95f, 0.9f}, {0.6f, 0.64f, 0.75f, 0});
    cloud.settings.duration = 0.6f;
    cloud.settings.bursts = {{0, 26}};
    cloud.settings.startLifetime = 0.7f;
    cloud.settings.startSpeed = 150;
    cloud.settings.spread = 360;
    cloud.settings.startSize = 30;
    cloud.settings.endSizeFactor = 2.2f;
    return cloud;
}

// Three bursts of different colours: the whole confetti plays with its children.
ParticleSystem& BuildConfetti(GameObject& canvas, const Widgets& widgets) {
    // The first colour becomes the root system and the others its children, so the list must not
    // be empty: root is set only inside the loop and is dereferenced at the end.
    const std::vector<Color> colours = {Design::Gold, Design::Success, Design::Primary};
    ParticleSystem* root = nullptr;
    GameObject* parent = &canvas;
    for (std::size_t index = 0; index < colours.size(); ++index) {
        // Each system fades to its own colour at zero alpha, which keeps the hue while it
        // disappears.
        ParticleSystem& confetti = Burst(*parent, "Confetti" + std::to_string(index), colours[index], colours[index].WithAlpha(0));
        confetti.settings.duration = 1;
        confetti.settings.bursts = {{0, 40}};
        confetti.settings.startLifetime = 1.6f;
        confetti.settings.startSpeed = 520;
        confetti.settings.spread = 110;
        confetti.settings.gravity = {0, -700};
        confetti.settings.startSize = 12;
        // Runs for the first system only. From here on new systems are parented to it, so placing
        // this one places them all.
        if (root == nullptr) {
            root = &confetti;
            parent = &confetti.GetGameObject();
            const auto corners = widgets.backgroundCardPanel.GetWorldCorners();
            // Corners 0 and 2 are diagonal opposites, so their mean x is the card's centre, and
            // corner 0 gives the bottom edge. Card edges at x 100 and 500 put the confetti at x
            // 300.
            confetti.GetTransform().SetPosition({(corners[0].x + corners[2].x) / 2, corners[0].y, 0});
        }
    }
    return *root;
}

}  // namespace

ValidationAnimator& Build(GameObject& canvas, const Widgets& widgets) {
    // BuildConfetti reads the card's world corners while building, so pending layout has to be
    // applied first. The bubble and the title compute their spot again at every reveal and depend
    // less on this moment.
    Canvas::ForceUpdateCanvases();
    GameObject& object = CreateUIObject("ValidationAnimator", canvas);
    auto* animator = object.AddComponent<ValidationAnimator>();
    // Each overlay is drawn above those created before it, which puts the confetti on top.
    animator->bubbleAnimator = &BuildBubble(canvas, widgets);
    animator->titleAnimator = &BuildTitle(canvas, widgets);
    animator->cloudEffect = &BuildCloud(canvas);
    animator->confettiEffect = &BuildConfetti(canvas, widgets);
    animator->answerAnimator = &widgets.answerAnimator;
    animator->highlightAnimator = &widgets.highlightAnimator;
    animator->answerList = &widgets.answerList;
    animator->textfield = &widgets.textfield;
    animator->coinsAnimator = &widgets.coinsAnimator;
    animator->coinCounter = &widgets.coinCounter;
    return *animator;
}

}  // namespace Vantle::UI::FeedbackDesign
