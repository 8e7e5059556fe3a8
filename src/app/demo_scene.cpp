/*
 * Builds a whole interface in code, with no layout file: Build makes the shared sprites and the
 * controller, then hands them to one Build… helper per block of the screen. RoundedSprite,
 * LoadSprite, Place, Panel, MakeLabel and Fill are the small tools those helpers share. At run
 * time a button click goes through its Button to DemoController, which plays the sound, emits
 * particles, starts tweens and writes the status line; a click on a link reaches the same status
 * line through LinkFollower. The controller's references are filled in while the scene is built,
 * so the order of the steps in Build matters.
 */
#include "app/demo_scene.h"

#include <cmath>
#include <string>

#include "platform/media/audio.h"
#include "platform/base/resources.h"
#include "platform/base/text.h"
#include "platform/media/particles.h"
#include "platform/core/scene.h"
#include "platform/core/transform_tweens.h"
#include "platform/sequences/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/pointer_events.h"
#include "platform/media/video.h"

namespace App {

namespace {

using namespace Platform;
using namespace Platform::UI;

// A white rounded square whose corners stay round when sliced.
Sprite RoundedSprite(int size, int radius) {
    // The radius may be at most half the size, since std::clamp needs its lower bound not above
    // its upper one. The callers pass 48 with 16 and 32 with 10.
    Picture picture(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pulls the pixel's centre to the nearest point of the inner square that lies one
            // radius in from the edges. The distance to that point tells how far out the pixel is,
            // along the straight sides as well as in the corners.
            const float cx = std::clamp(static_cast<float>(x) + 0.5f, static_cast<float>(radius), static_cast<float>(size - radius));
            const float cy = std::clamp(static_cast<float>(y) + 0.5f, static_cast<float>(radius), static_cast<float>(size - radius));
            const float distance = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // The half pixel gives the curve a soft edge. With size 48 and radius 16, pixel (0,
            // 24) is 15.5 away and gets 1; pixel (4, 4) is about 16.26 away and gets about 0.24,
            // stored as 60; pixel (0, 0) is about 21.9 away and gets 0.
            const float alpha = std::clamp(static_cast<float>(radius) - distance + 0.5f, 0.0f, 1.0f);
            picture.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))});
        }
    }
    Sprite sprite = Sprite::Whole(picture, "rounded");
    // The border equals the radius, so each corner piece holds the full curve and slicing
    // stretches only the straight parts.
    const auto border = static_cast<float>(radius);
    sprite.border = {border, border, border, border};
    return sprite;
}

// A resource that is not found and one that does not load as a picture end the same way: a magenta
// square, so the scene still builds and the gap is easy to see.
Sprite LoadSprite(std::string_view name) {
    if (auto file = Resources::Find(name)) {
        if (auto picture = Picture::Load(*file)) return Sprite::Whole(*picture, std::string(name));
    }
    return Sprite::Whole(Picture(8, 8, {255, 0, 255, 255}), "missing");
}

// Both anchors are the same point of the parent, so the size is absolute and does not follow the
// parent's. The position is the offset from that point with y upwards: blocks hung from the top
// edge use a negative y, those standing on the bottom edge a positive one.
RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rect = RectOf(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// White sprite times colour gives the panel its tint, which is why one rounded sprite serves
// panels of many colours. Sliced drawing keeps its corners at any panel size.
Image& Panel(GameObject& parent, std::string name, Color color, const Sprite& rounded) {
    GameObject& object = CreateUIObject(std::move(name), parent);
    auto* image = object.AddComponent<Image>();
    image->SetSprite(rounded);
    image->SetType(ImageType::Sliced);
    image->SetColor(color);
    return *image;
}

Label& MakeLabel(GameObject& parent, std::string name, std::u16string text, float size) {
    GameObject& object = CreateUIObject(std::move(name), parent);
    auto* label = object.AddComponent<Label>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    // Text lets clicks through to what lies behind it; otherwise a caption that fills its button
    // would take the button's clicks. BuildRichText turns this back on for its links.
    label->SetRaycastTarget(false);
    return *label;
}

// Fills its parent, with a margin.
void Fill(Label& label, float margin) {
    RectTransform& rect = label.Rect();
    rect.SetAnchors(Vector2::Zero(), Vector2::One());
    // With the anchors on opposite corners the size is relative to the parent, and the margin
    // counts once per side: a margin of 10 in the 500 × 110 header leaves 480 × 90.
    rect.SetSizeDelta({-2 * margin, -2 * margin});
    rect.SetAnchoredPosition(Vector2::Zero());
}

// Follows a link of the rich text label it sits on.
class LinkFollower : public Component, public IPointerClickHandler {
public:
    // Has to be added to an object that already carries a Label, because the click handler uses
    // that component without checking for it.
    LinkFollower(Label& status) : status_(&status) {}
    void OnPointerClick(const PointerEventData& event) override {
        auto link = GetComponent<Label>()->FindLinkAt(event.position);
        if (link && status_) status_->SetText(u"Link followed: " + Platform::Text::ToUtf16(*link));
    }

private:
    Ref<Label> status_;
};

// The demo's behaviour: a click sounds, bursts particles and counts; the fade button dims a panel.
class DemoController : public Component {
public:
    // Build and BuildButtons fill these in. The handlers test each one before use, so a part that
    // is absent is skipped and the rest still responds.
    Ref<Label> status;
    Ref<ParticleSystem> burst;
    Ref<AudioSource> sound;
    Ref<CanvasGroup> faded;
    std::optional<AudioClip> click;
    int clicks = 0;

    void OnPlay() {
        ++clicks;
        if (sound && click) sound->PlayOneShot(*click);
        if (burst) burst->Emit(40);
        if (status) status->SetText(u"Clicked " + Platform::Text::ToUtf16(std::to_string(clicks)) + u" × — sound played");
        // Looks the button up by the name BuildButtons gives it; renaming it there would silently
        // end this animation.
        if (GameObject* button = GameObject::Find("PlayButton")) {
            // Two ping-pong loops of 0.1 s: up to 1.1 and back to the starting scale.
            Tweens::Scale(*button, 1.1f, 0.1).SetLoops(2, LoopType::PingPong);
        }
    }

    void OnFade() {
        if (!faded) return;
        // The interactable flag doubles as the memory of which way to go. It flips at once while
        // the opacity takes 0.3 s, so a second click during the fade already picks the opposite
        // target.
        const bool dim = faded->Interactable();
        faded->SetInteractable(!dim);
        CanvasGroup* group = faded.Get();
        // Starts from the present opacity, not from a fixed end value. The setter holds a plain
        // pointer, so the group must be alive whenever the tween calls it.
        Tweens::Value<float>(TweenTarget(&group->GetGameObject()), group->Alpha(), dim ? 0.35f : 1.0f, 0.3,
                             [group](float a) { group->SetAlpha(a); });
    }
};

void BuildHeader(GameObject& canvas, const Sprite& rounded, const Sprite& star) {
    Image& header = Panel(canvas, "Header", Color(0.16f, 0.2f, 0.32f), rounded);
    Place(header.GetGameObject(), {0.5f, 1}, {0, -70}, {500, 110});
    Label& title = MakeLabel(header.GetGameObject(), "Title", u"Vantle engine demo", 30);
    title.SetFont(Font{std::string(DefaultFontFamily), true});
    title.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    Fill(title, 10);
    for (float side : {-1.0f, 1.0f}) {
        GameObject& icon = CreateUIObject("Star", header.GetGameObject());
        auto* image = icon.AddComponent<Image>();
        image->SetSprite(star);
        image->SetRaycastTarget(false);
        // 210 from the centre puts a 56 wide star's outer edge at 238, inside the header's half
        // width of 250.
        Place(icon, {0.5f, 0.5f}, {side * 210, 0}, {56, 56});
    }
    // Slides in once at start, then rests: nothing animates while the demo is idle.
    RectTransform& rect = header.Rect();
    // Moves the header from its resting y of -70 to 60, above the top edge. The tween then goes
    // 130 down from there, back to -70, so the two numbers and the y in Place must change
    // together.
    rect.SetAnchoredPosition({0, 60});
    Tweens::MoveLocalY(header.GetGameObject(), rect.GetTransform().LocalPosition().y - 130, 0.8).SetEase(Ease::OutBack);
}

void BuildRichText(GameObject& canvas, Label& status, const Sprite& coin) {
    Image& panel = Panel(canvas, "RichTextPanel", Color(1, 1, 1, 0.08f), RoundedSprite(32, 10));
    Place(panel.GetGameObject(), {0.5f, 1}, {0, -205}, {500, 120});
    Label& rich = MakeLabel(panel.GetGameObject(), "RichText",
                       u"<color=#FFD54A>Colours</color>, <color=#7FE0FF>tags</color> and <size=150%>sizes</size>, "
                       u"an inline coin <sprite=0> and a tinted one <color=#FF8A80><sprite=0 tint=1></color>, "
                       u"and a <color=#9FA8FF><link=\"about\">link you can tap</link></color>.",
                       22);
    // The sprite tags in the text pick from this set by index, so the coin has to stay first.
    rich.SetSpriteSet({coin});
    rich.SetRaycastTarget(true);
    Fill(rich, 14);
    // Needs the status label to exist already, which is why Build makes it before this panel.
    rich.GetGameObject().AddComponent<LinkFollower>(status);
}

void BuildRow(GameObject& canvas, const Sprite& rounded) {
    GameObject& row = CreateUIObject("Row", canvas);
    Place(row, {0.5f, 1}, {0, -330}, {500, 90});
    auto* layout = row.AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 10;
    // The group sizes the tiles, so they get no Place of their own. Equal flexible widths share
    // what the two gaps leave: (500 - 20) / 3 = 160 each.
    layout->childControlWidth = layout->childControlHeight = true;
    layout->childForceExpandWidth = true;
    const Color colours[] = {Color(0.91f, 0.3f, 0.24f), Color(0.18f, 0.8f, 0.44f), Color(0.2f, 0.6f, 0.86f)};
    const char16_t* names[] = {u"İstanbul", u"Ёлка", u"Crème brûlée"};
    for (int i = 0; i < 3; ++i) {
        Image& tile = Panel(row, "Tile", colours[i], rounded);
        tile.GetGameObject().AddComponent<LayoutElement>()->flexibleWidth = 1;
        Label& label = MakeLabel(tile.GetGameObject(), "Name", names[i], 20);
        label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
        Fill(label, 4);
    }
}

GameObject& BuildList(GameObject& canvas, const Sprite& rounded) {
    Image& list = Panel(canvas, "List", Color(1, 1, 1, 0.1f), rounded);
    // The x is a 20 margin plus half the width of 240; BuildVideo mirrors it from the right edge.
    Place(list.GetGameObject(), {0, 1}, {20 + 120, -520}, {240, 260});
    // Build fetches this group from the returned object and gives it to the controller; fading it
    // dims the panel and its cells together.
    auto* group = list.GetGameObject().AddComponent<CanvasGroup>();
    (void)group;
    auto* layout = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->padding = {12, 12, 12, 12};
    layout->spacing = 8;
    layout->childControlWidth = layout->childControlHeight = true;
    // Keeps the cells at their preferred 50 instead of stretching them: four cells, three gaps of
    // 8 and the padding of 24 take 248 of the 260.
    layout->childForceExpandHeight = false;
    const char16_t* rows[] = {u"1  Vertical layout", u"2  Opacity group", u"3  Fades on demand", u"4  Ğğ Şş Öö Çç"};
    for (const char16_t* text : rows) {
        Image& cell = Panel(list.GetGameObject(), "Cell", Color(0.3f, 0.34f, 0.5f), rounded);
        cell.GetGameObject().AddComponent<LayoutElement>()->preferredHeight = 50;
        Label& label = MakeLabel(cell.GetGameObject(), "Text", text, 19);
        label.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
        Fill(label, 10);
    }
    return list.GetGameObject();
}

void BuildVideo(GameObject& canvas, const Sprite& rounded) {
    Image& frame = Panel(canvas, "VideoFrame", Color(0.05f, 0.05f, 0.08f), rounded);
    Place(frame.GetGameObject(), {1, 1}, {-20 - 120, -520}, {240, 260});
    Label& caption = MakeLabel(frame.GetGameObject(), "Caption", u"Video (MP4)", 18);
    caption.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Bottom);
    Fill(caption, 10);
    GameObject& screen = CreateUIObject("VideoImage", frame.GetGameObject());
    Place(screen, {0.5f, 0.5f}, {0, 15}, {190, 190});
    // The image's sprite and the player are both given this picture, which is what ties the played
    // video to the screen.
    Picture target;
    auto* image = screen.AddComponent<Image>();
    image->SetSprite(Sprite::Whole(target, "video"));
    image->SetPreserveAspect(true);
    auto* player = screen.AddComponent<VideoPlayer>();
    player->SetTarget(target);
    // Without the file nothing plays, and the frame and its caption still show.
    if (auto file = Resources::Find("test/two-colours.mp4")) {
        player->SetSource(*file);
        player->Play();
    }
}

void BuildButtons(GameObject& canvas, DemoController& controller, const Sprite& rounded, const Sprite& coin) {
    Image& play = Panel(canvas, "PlayButton", Color(1, 0.6f, 0.1f), rounded);
    Place(play.GetGameObject(), {0.5f, 0}, {-125, 230}, {230, 80});
    // Captures the controller by reference, so it must live as long as the buttons; it sits on the
    // canvas that holds them.
    play.GetGameObject().AddComponent<Button>()->onClick.Subscribe([&controller] { controller.OnPlay(); });
    Label& playText = MakeLabel(play.GetGameObject(), "Text", u"Play sound", 26);
    playText.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    Fill(playText, 6);

    Image& fade = Panel(canvas, "FadeButton", Color(0.4f, 0.45f, 0.95f), rounded);
    Place(fade.GetGameObject(), {0.5f, 0}, {125, 230}, {230, 80});
    fade.GetGameObject().AddComponent<Button>()->onClick.Subscribe([&controller] { controller.OnFade(); });
    Label& fadeText = MakeLabel(fade.GetGameObject(), "Text", u"Fade the list", 26);
    fadeText.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    Fill(fadeText, 6);

    GameObject& emitter = CreateUIObject("Particles", canvas);
    // Level with the top edge of the play button, whose centre is at 230 and height is 80.
    Place(emitter, {0.5f, 0}, {-125, 270}, {10, 10});
    auto* particles = emitter.AddComponent<ParticleSystem>();
    // With no automatic start and a rate of 0, particles come only from the Emit call in OnPlay.
    particles->settings.playOnAwake = false;
    particles->settings.rateOverTime = 0;
    particles->settings.startSpeed = 260;
    particles->settings.spread = 120;
    particles->settings.gravity = {0, -420};
    particles->settings.startLifetime = 1.1f;
    particles->settings.startSize = 18;
    particles->settings.endSizeFactor = 0.3f;
    particles->settings.startColor = Color(1, 0.85f, 0.3f, 1);
    particles->settings.endColor = Color(1, 0.4f, 0.1f, 0);
    particles->sprite = coin;
    controller.burst = particles;
}

void Build(Scene scene) {
    GameObject* root = GameObject::Create("DemoCanvas", scene);
    RectOf(*root);
    root->AddComponent<Canvas>()->FitScreen();
    GameObject& canvas = *root;
    const Sprite rounded = RoundedSprite(48, 16);
    const Sprite star = LoadSprite("demo/star.svg");
    Sprite coin = Sprite::Whole(Picture(1, 1), "coin");
    {
        // A gold disc drawn in code, used inline in the text and as the particle.
        Picture disc(32, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const float d = std::hypot(static_cast<float>(x) - 15.5f, static_cast<float>(y) - 15.5f);
                // Opaque up to 15 from the centre and clear from 16 on, with a soft step between:
                // pixel (0, 16) is about 15.51 away and gets 125. Beyond 12 the darker rim colour
                // takes over.
                const auto alpha = static_cast<std::uint8_t>(std::lround(std::clamp(16 - d, 0.0f, 1.0f) * 255));
                const bool rim = d > 12;
                disc.Set(x, y, rim ? Pixel{200, 140, 0, alpha} : Pixel{255, 214, 74, alpha});
            }
        }
        coin = Sprite::Whole(disc, "coin");
    }

    auto* controller = root->AddComponent<DemoController>();
    // If the file is not found the clip stays empty and OnPlay skips the sound.
    if (auto file = Resources::Find("test/click.wav")) controller->click = AudioClip::Load(*file);
    controller->sound = root->AddComponent<AudioSource>();

    BuildHeader(canvas, rounded, star);
    Label& status = MakeLabel(canvas, "Status", u"Tap a button, or the link above.", 20);
    status.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    Place(status.GetGameObject(), {0.5f, 0}, {0, 140}, {500, 40});
    controller->status = &status;
    BuildRichText(canvas, status, coin);
    BuildRow(canvas, rounded);
    // The list must be built before this line, and its CanvasGroup is the one OnFade works on.
    controller->faded = BuildList(canvas, rounded).GetComponent<CanvasGroup>();
    BuildVideo(canvas, rounded);
    BuildButtons(canvas, *controller, rounded, coin);
    Label& footer = MakeLabel(canvas, "Footer", u"F11 full screen · Esc back · 540 × 960 letter-boxed", 16);
    footer.SetColor(Color(1, 1, 1, 0.6f));
    footer.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    Place(footer.GetGameObject(), {0.5f, 0}, {0, 40}, {520, 30});
}

}  // namespace

// Only stores the builder under the name; the objects are made when the scene is loaded, so this
// has to run before LoadScene asks for it.
void RegisterDemoScene() { SceneManager::Register(std::string(DemoSceneName), Build); }

}  // namespace App
