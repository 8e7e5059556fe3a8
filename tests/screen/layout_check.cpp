/*
 * Finds label texts that spill out of their box or collide with other texts and buttons under a
 * root object. Collect walks the visible tree once and gathers the texts, with box and text area
 * in screen space, and the buttons. CheckLayout then holds each text against its own box, the
 * texts after it and the buttons, and turns each hit into a line of the report. The layout is read
 * as it stands, so the caller must have brought it up to date.
 */
#include "screen/layout_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "platform/base/text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace LayoutTests {

namespace {

using Platform::UI::Rect;

// Glyph edges land on whole pixels: half a pixel either way is no fault.
constexpr float Tolerance = 1.0f;

// A rectangle of local space in screen space (scale may mirror it; nothing here turns).
Rect OnScreen(const Platform::UI::RectTransform& space, const Rect& local) {
    // A negative scale swaps the corners, so the smaller coordinate and the absolute difference
    // rebuild the rectangle: x of 300 and 100 give a left edge of 100 and a width of 200.
    const Platform::Vector2 a = space.LocalToScreen(local.Min());
    const Platform::Vector2 b = space.LocalToScreen(local.Max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Overlap(const Rect& a, const Rect& b) {
    // The length of the shared stretch on each axis, negative when the two are apart. Spans 0 to
    // 10 and 9.5 to 20 share 0.5, which is within the tolerance and counts as clear.
    const float across = std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x);
    const float up = std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y);
    return across > Tolerance && up > Tolerance;
}

// Shown on screen: active, and no opacity group on the way up is transparent.
bool Visible(const Platform::GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    // Starts at the object itself. Each group is judged alone and the alphas are not multiplied,
    // so one nearly transparent group is enough to hide all below it.
    for (const Platform::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        const auto* group = at->GetComponent<Platform::UI::CanvasGroup>();
        if (group != nullptr && group->Alpha() <= 0.01f) return false;
    }
    return true;
}

bool IsAncestor(const Platform::GameObject& ancestor, const Platform::GameObject& object) {
    for (const Platform::GameObject* at = object.Parent(); at != nullptr; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

std::string PathOf(const Platform::GameObject& object, const Platform::GameObject& root) {
    std::string path = object.Name();
    // Names are put in front while climbing, and the root is left out: a title in a panel under
    // the root reads panel/title.
    for (const Platform::GameObject* at = object.Parent(); at != nullptr && at != &root; at = at->Parent()) {
        path = at->Name() + "/" + path;
    }
    return path;
}

struct Text {
    Platform::UI::Label* label;
    Rect box;
    Rect area;
};

void Collect(Platform::GameObject& object, std::vector<Text>& texts, std::vector<Platform::UI::Button*>& buttons) {
    // A hidden object takes its whole subtree with it, as its children could not be visible
    // either.
    if (!Visible(object)) return;
    auto* label = object.GetComponent<Platform::UI::Label>();
    if (label != nullptr && label->Enabled() && !label->Text().empty()) {
        Platform::UI::RectTransform& rect = label->Rect();
        texts.push_back({label, OnScreen(rect, rect.GetRect()), OnScreen(rect, label->TextArea())});
    }
    if (auto* button = object.GetComponent<Platform::UI::Button>(); button != nullptr && button->Enabled()) {
        buttons.push_back(button);
    }
    for (Platform::GameObject* child : object.Children()) Collect(*child, texts, buttons);
}

std::optional<std::string> Overflow(const Text& text) {
    // Each value is how far the text passes that side, negative when it stays inside. Text ending
    // at 104 in a box ending at 100 gives 4, and the largest of the four is reported.
    const float left = text.box.x - text.area.x;
    const float right = text.area.Max().x - text.box.Max().x;
    const float below = text.box.y - text.area.y;
    const float above = text.area.Max().y - text.box.Max().y;
    const float worst = std::max({left, right, below, above});
    if (worst <= Tolerance) return std::nullopt;
    return fmt::format("runs {:.0f} px out of its {:.0f} x {:.0f} box", worst, text.box.width, text.box.height);
}

}  // namespace

LayoutReport CheckLayout(Platform::GameObject& root) {
    std::vector<Text> texts;
    std::vector<Platform::UI::Button*> buttons;
    Collect(root, texts, buttons);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Text& text = texts[i];
        Platform::GameObject& object = text.label->GetGameObject();
        const std::string name = fmt::format("{} \"{}\"", PathOf(object, root), Platform::Text::ToUtf8(text.label->Text()));
        if (const auto overflow = Overflow(text)) faults.push_back(name + " " + *overflow);
        // Starting after i compares each pair once and never a text with itself.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (Overlap(text.area, texts[j].area)) {
                faults.push_back(name + " covers the text of " + PathOf(texts[j].label->GetGameObject(), root));
            }
        }
        for (Platform::UI::Button* button : buttons) {
            Platform::GameObject& other = button->GetGameObject();
            // A label on the button's own object or below it is the button's caption and is meant
            // to lie over it.
            if (&other == &object || IsAncestor(other, object)) continue;
            const Platform::UI::RectTransform& rect = Platform::UI::RectOf(other);
            if (Overlap(text.area, OnScreen(rect, rect.GetRect()))) faults.push_back(name + " runs under " + PathOf(other, root));
        }
    }
    return {texts.size(), std::move(faults)};
}

}  // namespace LayoutTests
