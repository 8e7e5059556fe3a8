/*
 * Builds the on-screen keyboard's object tree in code and wires the parts into the components that
 * drive them. Build makes the bottom panel, the key container and the three special keys, and
 * hands MakeLetterKey to the keyboard as the factory for letter keys. The key makers share the
 * same helpers for the face, the hover bubble and the label. Children are added in drawing order,
 * face first and bubble last. Letters, bubble sides and special-key icons stay unset here, since
 * they come from each key's Link and RefreshLayout.
 */
#include "ui/keyboard/keyboard_design.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/popups/popup_design.h"

namespace Vantle::UI::KeyboardDesign {

using namespace Platform;
using namespace Platform::UI;

namespace {

constexpr Color PanelColor{0x16 / 255.0f, 0x19 / 255.0f, 0x27 / 255.0f, 1};
constexpr Color KeyColor = PopupDesign::Secondary;
constexpr Color SpecialKeyColor = PopupDesign::Card;
constexpr Color BubbleColor = PopupDesign::Primary;
constexpr float KeyFontSize = 28;
constexpr float ZoomFontSize = 40;
// The bubble stands on the key and rises this many key heights.
constexpr float BubbleHeightInKeys = 2.2f;
// The key's visible face leaves this margin to its neighbours.
constexpr float FaceInset = 2.5f;

// A positive inset shrinks the rectangle on all four sides, which is why the upper offset is
// negated: an inset of 2.5 makes it 5 narrower and 5 lower than its parent.
void Stretch(RectTransform& rect, Vector2 inset = {0, 0}) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin(inset);
    rect.SetOffsetMax({-inset.x, -inset.y});
}

const Sprite& KeySprite() {
    // Loaded on first use and then shared by all the faces.
    static const Sprite sprite = PopupDesign::LoadSprite("ui/keyboard/key.svg");
    return sprite;
}

// The key's face: a rounded tile a little inside the key's rectangle, which takes the hits. The
// tile is drawn whole, not sliced: keys have fractional sizes, where slices leave seams.
Image& Face(GameObject& key, Color color) {
    // The transparent image covers the whole key, so a touch in the margin around the visible face
    // still lands on it.
    auto* hit = key.AddComponent<Image>();
    hit->SetColor(Color::Clear());
    GameObject& face = CreateUIObject("Face", key);
    Stretch(RectOf(face), {FaceInset, FaceInset});
    auto* image = face.AddComponent<Image>();
    image->SetSprite(KeySprite());
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return *image;
}

// The hover bubble over a key, hidden until the finger comes; the caller sets its sides.
GameObject& Bubble(GameObject& key, Ref<CanvasGroup>& group, Ref<Image>& picture) {
    GameObject& bubble = CreateUIObject("Zoom", key);
    RectTransform& rect = RectOf(bubble);
    rect.SetPivot({0.5f, 0});
    // The upper anchor lies above the key, so the bubble's height follows the key's: a key 50 high
    // gets a bubble of 110, measured from the key's foot.
    rect.SetAnchors({0, 0}, {1, BubbleHeightInKeys});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    auto* canvasGroup = bubble.AddComponent<CanvasGroup>();
    canvasGroup->SetAlpha(0);
    // An open bubble overlaps other keys, and the finger must still reach them through it.
    canvasGroup->SetBlocksRaycasts(false);
    auto* image = bubble.AddComponent<Image>();
    image->SetColor(BubbleColor);
    image->SetRaycastTarget(false);
    // Fills the key's own references, so callers can use key->zoom as soon as this returns.
    group = canvasGroup;
    picture = image;
    return bubble;
}

Label& KeyLabel(GameObject& parent, std::string name, float size) {
    GameObject& object = CreateUIObject(std::move(name), parent);
    auto* label = object.AddComponent<Label>();
    label->SetFont(Font{std::string(DefaultFontFamily), true});
    label->SetFontSize(size);
    label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label->SetWordWrapping(false);
    label->SetRaycastTarget(false);
    return *label;
}

SpecialKeyButtonOptimized& SpecialKey(GameObject& container, std::string name, bool repeatable) {
    GameObject& object = CreateUIObject(std::move(name), container);
    auto* key = object.AddComponent<SpecialKeyButtonOptimized>();
    // The group sits on the key's root, so dimming a disabled key also dims its face, icon and
    // bubble.
    key->selectable = object.AddComponent<CanvasGroup>();
    Face(object, SpecialKeyColor);
    GameObject& iconObject = CreateUIObject("Icon", object);
    auto* icon = iconObject.AddComponent<Image>();
    icon->SetRaycastTarget(false);
    key->icon = icon;
    GameObject& bubble = Bubble(object, key->zoomCanvasGroup, key->zoom);
    key->zoom->SetSprite(PopupDesign::LoadSprite("ui/keyboard/zoom_side.svg"));
    // The bubble's pivot is its foot: the icon is placed at its anchor, high in the bubble.
    GameObject& zoomIconObject = CreateUIObject("ZoomIcon", bubble);
    // At 0.72 of a bubble 2.2 keys high, the icon's centre is about 1.58 key heights above the
    // key's foot.
    RectOf(zoomIconObject).SetAnchors({0.5f, 0.72f}, {0.5f, 0.72f});
    RectOf(zoomIconObject).SetAnchoredPosition({0, 0});
    auto* zoomIcon = zoomIconObject.AddComponent<Image>();
    zoomIcon->SetRaycastTarget(false);
    key->zoomIcon = zoomIcon;
    const Sprite backspace = PopupDesign::LoadSprite("ui/keyboard/backspace.svg");
    const Sprite dash = PopupDesign::LoadSprite("ui/keyboard/dash.svg");
    // The order must follow the values of Type, because GetIconForType uses the type as an index
    // into both lists.
    key->iconSprites = {backspace, dash};
    key->zoomIconSprites = {PopupDesign::LoadSprite("ui/keyboard/backspace_zoom.svg"), PopupDesign::LoadSprite("ui/keyboard/dash_zoom.svg")};
    key->repeatable = repeatable;
    return *key;
}

// The space key has no bubble. It takes the common face and then swaps in its own picture, with
// white as the tint so that the picture keeps its colours.
SpaceKeyButtonOptimized& SpaceKey(GameObject& container) {
    GameObject& object = CreateUIObject("Space", container);
    auto* key = object.AddComponent<SpaceKeyButtonOptimized>();
    key->selectable = object.AddComponent<CanvasGroup>();
    Image& face = Face(object, Color::White());
    face.SetSprite(PopupDesign::LoadSprite("ui/keyboard/space.svg"));
    key->background = &face;
    return *key;
}

}  // namespace

// Returns a key without a character or a bubble picture; Link must run before it shows anything
// useful.
KeyButtonOptimized* MakeLetterKey(GameObject& parent) {
    GameObject& object = CreateUIObject("Key", parent);
    auto* key = object.AddComponent<KeyButtonOptimized>();
    key->selectable = object.AddComponent<CanvasGroup>();
    Face(object, KeyColor);
    Label& label = KeyLabel(object, "Letter", KeyFontSize);
    Stretch(label.Rect());
    key->label = &label;
    GameObject& bubble = Bubble(object, key->zoomCanvasGroup, key->zoom);
    key->zoomRectTransform = &RectOf(bubble);
    // Both shapes are kept on the key, since RefreshLayout picks one by the key's place in the row
    // and may be called again with another.
    key->zoomSprite = PopupDesign::LoadSprite("ui/keyboard/zoom.svg");
    key->zoomSideSprite = PopupDesign::LoadSprite("ui/keyboard/zoom_side.svg");
    Label& zoomLabel = KeyLabel(bubble, "ZoomLetter", ZoomFontSize);
    RectTransform& zoomRect = zoomLabel.Rect();
    // The letter fills the upper half of the bubble, from 1.1 to 2.2 key heights, which keeps it
    // above the key itself.
    zoomRect.SetAnchors({0, 0.5f}, {1, 1});
    zoomRect.SetOffsetMin({0, 0});
    zoomRect.SetOffsetMax({0, 0});
    key->zoomLabel = &zoomLabel;
    return key;
}

VirtualKeyboardOptimized& Build(GameObject& parent, RectTransform& canvas) {
    GameObject& object = CreateUIObject("VirtualKeyboard", parent);
    RectTransform& rect = RectOf(object);
    // Anchored to the parent's bottom edge across its full width, so only the height is fixed, by
    // the upper offset.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, PanelHeight});
    auto* panel = object.AddComponent<Image>();
    panel->SetColor(PanelColor);
    auto* keyboard = object.AddComponent<VirtualKeyboardOptimized>();
    keyboard->canvasGroup = object.AddComponent<CanvasGroup>();
    keyboard->canvas = &canvas;
    GameObject& container = CreateUIObject("Keys", object);
    Stretch(RectOf(container));
    keyboard->keyContainer = &RectOf(container);
    // Only the function is stored; no letter key is created during Build.
    keyboard->keyTemplate = MakeLetterKey;
    keyboard->spaceKey = &SpaceKey(container);
    // Dash goes on the left and fires once per press, while backspace goes on the right and may
    // repeat when held.
    keyboard->leftSpecialKey = &SpecialKey(container, "Dash", false);
    keyboard->rightSpecialKey = &SpecialKey(container, "Backspace", true);
    return *keyboard;
}

}  // namespace Vantle::UI::KeyboardDesign
