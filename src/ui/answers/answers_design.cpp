/*
 * Builds the object trees of the answer widgets in code and wires their parts into the public
 * fields of the components that drive them. The small helpers supply the shared look, and each
 * Build function returns the component the caller works with. Several choices here are relied on
 * elsewhere: the label alignment, the order of spacers and the bubble's minimum width all feed
 * calculations in the cell, list and animator.
 */
#include "ui/answers/answers_design.h"

#include "framework/localisation/localizer.h"
#include "platform/media/particles.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "ui/popups/popup_design.h"

namespace Vantle::UI::AnswersDesign {

using namespace Platform;
using namespace Platform::UI;

namespace {

constexpr Color FieldColor = PopupDesign::Card;
constexpr Color BadgeColor = PopupDesign::Secondary;
constexpr float CellSpacing = 8;
constexpr float ValidateWidth = 130;
constexpr float AnswerFontSize = 28;
constexpr float BubbleHeight = 60;
// Used twice, as the bubble's starting size and as the layout minimum that AnswerAnimator reads
// back as the width of the empty pill.
constexpr float BubbleMinWidth = 64;

// Both insets are given as positive distances inwards. The upper one is negated because that
// offset is measured from the parent's far corner: insets of 18 on the left and right of a parent
// 300 wide leave 264.
void Stretch(RectTransform& rect, Vector2 insetMin = {0, 0}, Vector2 insetMax = {0, 0}) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin(insetMin);
    rect.SetOffsetMax({-insetMax.x, -insetMax.y});
}

Image& RoundedImage(GameObject& object, Color color) {
    auto* image = object.AddComponent<Image>();
    image->SetSprite(PopupDesign::RoundedSprite());
    // Slicing keeps the rounded corners in shape when the image is stretched.
    image->SetType(ImageType::Sliced);
    image->SetColor(color);
    return *image;
}

Label& TextIn(GameObject& parent, std::string name, float size, HorizontalAlignment alignment) {
    GameObject& object = CreateUIObject(std::move(name), parent);
    auto* label = object.AddComponent<Label>();
    label->SetFont(Font{std::string(DefaultFontFamily), true});
    label->SetFontSize(size);
    label->SetAlignment(alignment, VerticalAlignment::Middle);
    // Without wrapping the text stays on one line, which AnswerAnimator counts on when it sizes
    // the bubble from the label's preferred width.
    label->SetWordWrapping(false);
    // Keeps the text from taking the pointer from the control it lies on.
    label->SetRaycastTarget(false);
    return *label;
}

// A part of an overlay left out of its layout, covering it whole.
GameObject& LooseLayer(GameObject& overlay, std::string name) {
    GameObject& object = CreateUIObject(std::move(name), overlay);
    Stretch(RectOf(object));
    // Without this the layout group would give the layer a slot of its own beside the label.
    object.AddComponent<LayoutElement>()->ignoreLayout = true;
    return object;
}

// An overlay never takes the pointer from what lies below it.
HorizontalLayoutGroup& OverlayRoot(GameObject& object, Padding padding) {
    auto* group = object.AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    // Invisible from the start; the overlay shows once its opacity is raised.
    group->SetAlpha(0);
    auto* layout = object.AddComponent<HorizontalLayoutGroup>();
    layout->padding = padding;
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    return *layout;
}

AnswerCell& MakeCell(GameObject& column, std::int32_t rank, float height) {
    GameObject& object = CreateUIObject("Answer" + std::to_string(rank), column);
    object.AddComponent<LayoutElement>()->preferredHeight = height;
    RoundedImage(object, FieldColor);
    auto* cell = object.AddComponent<AnswerCell>();
    GameObject& badge = CreateUIObject("Rank", object);
    RectTransform& badgeRect = RectOf(badge);
    badgeRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    // A square 12 smaller than the cell: at a height of 48 it is 36 wide, and its position at x =
    // 24 puts it from 6 to 42.
    badgeRect.SetSizeDelta({height - 12, height - 12});
    badgeRect.SetAnchoredPosition({height / 2, 0});
    RoundedImage(badge, BadgeColor);
    Label& index = TextIn(badge, "Index", 22, HorizontalAlignment::Center);
    Stretch(index.Rect());
    // AnswerCell::GetContentPosition relies on this left alignment, and on the label being a
    // direct child of the cell.
    Label& content = TextIn(object, "Content", AnswerFontSize, HorizontalAlignment::Left);
    // Begins 8 beyond a cell-high square on the left, which clears the badge: at a height of 48
    // the text starts at 56.
    Stretch(content.Rect(), {height + 8, 0}, {12, 0});
    // The first entry is the picture that the placeholder markup of AnswerCell names as sprite 0.
    content.SetSpriteSet({PopupDesign::LoadSprite("ui/answers/placeholder.svg")});
    cell->indexLabel = &index;
    cell->contentLabel = &content;
    return *cell;
}

}  // namespace

InputTextfield& BuildInputTextfield(GameObject& parent, Vector2 position, Vector2 size) {
    GameObject& row = CreateUIObject("AnswerInput", parent);
    // Built inactive, so that the field is wired before it first becomes enabled.
    row.SetActive(false);
    PopupDesign::Place(row, position, size);
    auto* textfield = row.AddComponent<InputTextfield>();

    GameObject& fieldObject = CreateUIObject("Field", row);
    RectTransform& fieldRect = RectOf(fieldObject);
    fieldRect.SetAnchors({0, 0}, {1, 1});
    fieldRect.SetOffsetMin({0, 0});
    // Leaves room for the button and a gap of 10: in a row 500 wide the field gets 360.
    fieldRect.SetOffsetMax({-(ValidateWidth + 10), 0});
    RoundedImage(fieldObject, FieldColor);
    // The group sits on the field and not on the row, so fading it leaves the button alone.
    textfield->canvasGroup = fieldObject.AddComponent<CanvasGroup>();
    auto* field = fieldObject.AddComponent<TextInputField>();
    Label& placeholder = TextIn(fieldObject, "Placeholder", 22, HorizontalAlignment::Left);
    Stretch(placeholder.Rect(), {18, 0}, {18, 0});
    placeholder.SetFont(Font{});
    placeholder.SetColor(PopupDesign::Muted);
    placeholder.SetText(Korvane::Core::Localization::Localizer::String("lbl.input.placeholder"));
    PopupDesign::OneLine(placeholder);
    // Takes its size from the field, so the label and the field's own setting agree.
    Label& text = TextIn(fieldObject, "Text", field->fontSize, HorizontalAlignment::Left);
    Stretch(text.Rect(), {18, 0}, {18, 0});
    GameObject& caretObject = CreateUIObject("Caret", fieldObject);
    RectOf(caretObject).SetSizeDelta({3, 32});
    auto* caret = caretObject.AddComponent<Image>();
    caret->SetRaycastTarget(false);
    field->textComponent = &text;
    field->placeholder = &placeholder;
    field->caret = caret;
    textfield->inputField = field;

    // Measured from the row's middle: for a width of 500 the centre is at 250 - 65 = 185, which
    // puts the button's right edge on the row's edge.
    const Vector2 buttonPosition{size.x / 2 - ValidateWidth / 2, 0};
    Button& validate = PopupDesign::PushButton(row, "Validate", PopupDesign::Primary, buttonPosition, {ValidateWidth, size.y});
    PopupDesign::LabelOf(validate).SetText(Korvane::Core::Localization::Localizer::String("btn.validate"));
    // The input panel fades the button by its own group.
    validate.GetGameObject().AddComponent<CanvasGroup>();
    textfield->validateButton = &validate;
    // Has to stay last: the field, its labels, the caret and the button must be in place before
    // the row becomes active.
    row.SetActive(true);
    return *textfield;
}

AnswerList& BuildAnswerList(GameObject& parent, Vector2 position, Vector2 size) {
    GameObject& column = CreateUIObject("AnswerList", parent);
    PopupDesign::Place(column, position, size);
    auto* layout = column.AddComponent<VerticalLayoutGroup>();
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    // Otherwise spare height would be shared out among the children, and the spacers would grow
    // beyond CellSpacing.
    layout->childForceExpandHeight = false;
    column.AddComponent<CanvasGroup>();
    auto* list = column.AddComponent<AnswerList>();
    // The gaps come off first, one fewer than the cells. Five cells in a height of 432 would get
    // (432 - 32) / 5 = 80 each.
    const float cellHeight = (size.y - CellSpacing * (CellCount - 1)) / CellCount;
    for (std::int32_t rank = 1; rank <= CellCount; ++rank) {
        // No spacer for rank 1, so the one for rank 2 becomes element 0, as
        // AnswerList::GetCellRelatedSpacing expects. Creating it before its cell puts it above
        // that cell in the column.
        if (rank > 1) {
            GameObject& spacer = CreateUIObject("Spacing" + std::to_string(rank), column);
            spacer.AddComponent<LayoutElement>()->preferredHeight = CellSpacing;
            list->cellSpacings.emplace_back(&spacer);
        }
        list->cells.emplace_back(&MakeCell(column, rank, cellHeight));
    }
    return *list;
}

AnswerAnimator& BuildAnswerAnimator(GameObject& parent) {
    GameObject& bubble = CreateUIObject("AnswerBubble", parent);
    RectOf(bubble).SetSizeDelta({BubbleMinWidth, BubbleHeight});
    // Comes before the animator is added, so that the layout group is there when
    // AnswerAnimator::Awake looks it up.
    OverlayRoot(bubble, Padding{26, 26, 10, 14});
    auto* element = bubble.AddComponent<LayoutElement>();
    element->minWidth = BubbleMinWidth;
    auto* animator = bubble.AddComponent<AnswerAnimator>();
    auto* trail = LooseLayer(bubble, "Trail").AddComponent<TrailRenderer>();
    trail->time = 0.3f;
    trail->startWidth = 26;
    trail->startColor = PopupDesign::Primary.WithAlpha(0.7f);
    trail->endColor = PopupDesign::Primary.WithAlpha(0);
    // The shape is stretched over the bubble, so it follows each width the animator sets without
    // being resized itself.
    RoundedImage(LooseLayer(bubble, "Shape"), PopupDesign::Primary).SetRaycastTarget(false);
    Label& label = TextIn(bubble, "Label", AnswerFontSize, HorizontalAlignment::Center);
    animator->trail = trail;
    animator->label = &label;
    animator->layoutElement = element;
    return *animator;
}

HighlightAnimator& BuildHighlightAnimator(GameObject& parent) {
    GameObject& highlight = CreateUIObject("AnswerHighlight", parent);
    RectOf(highlight).SetSizeDelta({440, 54});
    OverlayRoot(highlight, Padding{20, 20, 6, 6});
    auto* animator = highlight.AddComponent<HighlightAnimator>();
    GameObject& shape = LooseLayer(highlight, "Background");
    RoundedImage(shape, PopupDesign::Success.WithAlpha(0.55f)).SetRaycastTarget(false);
    Label& label = TextIn(highlight, "Label", AnswerFontSize, HorizontalAlignment::Center);
    animator->label = &label;
    animator->background = &RectOf(shape);
    // Starts at scale zero, so raising the overlay's opacity alone shows the label without its
    // background.
    shape.GetTransform().SetLocalScale(Vector3::Zero());
    return *animator;
}

}  // namespace Vantle::UI::AnswersDesign
