/*
 * Builds the parts of a popup as UI objects: each builder creates an object under the given
 * parent, adds and configures its components and returns a reference for the caller to refine. A
 * popup usually calls Overlay first, then CardPanel on it, then puts labels, pictures and buttons
 * on the card. The overlay stretches over its parent, while the other parts go through Place.
 * Cards and buttons share one generated rounded sprite, and design pictures come from a cache that
 * lasts as long as the program.
 */
#include "ui/popups/popup_design.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "platform/base/resources.h"
#include "platform/core/transform_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace Vantle::UI::PopupDesign {

using namespace Platform;
using namespace Platform::UI;

namespace {

// Units kept free at each side of a button's text: a button 200 wide gives its label 200 - 2 * 12
// = 176.
constexpr float ButtonTextInset = 12;

Sprite MakeRoundedSprite(int size, int radius) {
    Platform::Picture picture(size, size);
    const auto low = static_cast<float>(radius);
    const auto high = static_cast<float>(size - radius);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // Clamping finds the nearest point of the inner square, 24 to 40 on both axes for size
            // 64 and radius 24. Beside that square only one axis differs, which gives straight
            // edges; off its corners both do, which gives the arcs.
            const float distance = std::hypot(px - std::clamp(px, low, high), py - std::clamp(py, low, high));
            // The edge fades over one pixel, from opaque at radius - 0.5 to clear at radius + 0.5.
            // With radius 24, pixel (0, 32) lies 23.5 away and is opaque, while pixel (0, 0) lies
            // about 33.2 away and is clear.
            const float alpha = std::clamp(low - distance + 0.5f, 0.0f, 1.0f);
            picture.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))});
        }
    }
    Sprite sprite = Sprite::Whole(picture, "popup-rounded");
    // The slice borders equal the radius, so each arc lies wholly inside a corner piece and only
    // the middle, 64 - 2 * 24 = 16 pixels, stretches.
    sprite.border = {low, low, low, low};
    return sprite;
}

}  // namespace

const Sprite& RoundedSprite() {
    static const Sprite sprite = MakeRoundedSprite(64, 24);
    return sprite;
}

Sprite LoadSprite(std::string_view assetPath) {
    // Each design picture is read once and shared (the keys of a keyboard show the same few), and
    // so is its upload to the renderer.
    static std::map<std::string, Platform::Picture, std::less<>> loaded;
    // The map's transparent comparison lets the lookup use the string view without building a
    // string.
    if (const auto found = loaded.find(assetPath); found != loaded.end()) {
        return Sprite::Whole(found->second, std::string(assetPath));
    }
    if (auto file = Resources::Find(assetPath)) {
        if (auto picture = Platform::Picture::Load(*file)) {
            loaded.emplace(std::string(assetPath), *picture);
            return Sprite::Whole(*picture, std::string(assetPath));
        }
    }
    // A failed read is not entered in the map, so the next call for this path tries the file
    // again.
    return Sprite::Whole(Platform::Picture(8, 8, {0xA0, 0xA8, 0xC0, 255}), "placeholder");
}

GameObject& Overlay(GameObject& canvas, std::string name) {
    GameObject& overlay = CreateUIObject(std::move(name), canvas);
    RectTransform& rect = RectOf(overlay);
    // Anchors in opposite corners with zero offsets make the overlay follow the size of its
    // parent.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    auto* dim = overlay.AddComponent<Image>();
    dim->SetColor({0.02f, 0.03f, 0.08f, 0.72f});
    overlay.AddComponent<CanvasGroup>();
    overlay.SetActive(false);
    return overlay;
}

GameObject& CardPanel(GameObject& overlay, Vector2 size) {
    GameObject& card = CreateUIObject("Card", overlay);
    Place(card, {0, 0}, size);
    auto* image = card.AddComponent<Image>();
    image->SetSprite(RoundedSprite());
    image->SetType(ImageType::Sliced);
    image->SetColor(Card);
    return card;
}

// Both anchors meet in the parent's centre, so the size delta is the full size and the position is
// the offset from that centre.
RectTransform& Place(GameObject& object, Vector2 position, Vector2 size) {
    RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Label& TextLabel(GameObject& parent, std::string name, float fontSize, Vector2 position, Vector2 size, bool bold) {
    GameObject& object = CreateUIObject(std::move(name), parent);
    Place(object, position, size);
    auto* label = object.AddComponent<Label>();
    label->SetFont(Font{std::string(DefaultFontFamily), bold});
    label->SetFontSize(fontSize);
    label->SetColor(TextColor);
    label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label->SetWordWrapping(true);
    // Text lets pointer hits through, so a click on a button's label reaches the button beneath
    // it.
    label->SetRaycastTarget(false);
    return *label;
}

// The lower limit comes from the font size at the time of the call, so set the size first. It is
// rounded down: 24 gives 14, and 36 gives 21.
Label& OneLine(Label& label) {
    label.SetWordWrapping(false);
    label.SetMinimumFontSize(std::floor(label.FontSize() * MinimumTextShare));
    return label;
}

Image& PictureImage(GameObject& parent, std::string name, const Sprite& sprite, Vector2 position, Vector2 size) {
    GameObject& object = CreateUIObject(std::move(name), parent);
    Place(object, position, size);
    auto* image = object.AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return *image;
}

Button& PushButton(GameObject& parent, std::string name, Color color, Vector2 position, Vector2 size) {
    GameObject& object = CreateUIObject(std::move(name), parent);
    Place(object, position, size);
    auto* image = object.AddComponent<Image>();
    image->SetSprite(RoundedSprite());
    image->SetType(ImageType::Sliced);
    image->SetColor(color);
    auto* button = object.AddComponent<Button>();
    // The text keeps clear of the rounded ends.
    OneLine(TextLabel(object, "Label", 24, {0, 0}, {size.x - 2 * ButtonTextInset, size.y}, true));
    return *button;
}

// Works only for buttons that have a child named "Label" with a Label component, as PushButton
// makes them. The result is used unchecked, so a new name there must be changed here too.
Label& LabelOf(Button& button) { return *button.GetGameObject().FindChild("Label")->GetComponent<Label>(); }

void SetShown(const Ref<GameObject>& part, bool shown) {
    if (auto* object = part.Get()) object->SetActive(shown);
}

// Reads the part's own switch, not that of its parents, so a part can count as shown while its
// popup is hidden. A part that is gone counts as hidden.
bool IsShown(const Ref<GameObject>& part) {
    const auto* object = part.Get();
    return object && object->ActiveSelf();
}

// Linear easing keeps the speed even across the seam between loops, and since a full turn ends at
// the angle it began with, the restart is not visible.
Tween SpinForever(GameObject& spinner) {
    return Tweens::RotateZBy(spinner, 360, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

}  // namespace Vantle::UI::PopupDesign
