#include "ui/keyboard/key_button_optimized.h"

namespace Vantle::UI {

namespace {

// How far the zoom bubble reaches past the key: a side bubble leans towards the inside of the
// row, a centred one spreads evenly; 2.5 is half the keyboard's margin between keys.
constexpr float SideReach = 0.394f;
constexpr float CentreReach = 0.198f;
constexpr float HalfMargin = 2.5f;

}  // namespace

void KeyButtonOptimized::Link(char16_t character, Position position, float letterWidth) {
    _character = character;
    _letterWidth = letterWidth;
    RefreshLayout(std::u16string(1, character), position);
}

void KeyButtonOptimized::ShowZoom() {
    if (!Interactable()) return;
    if (auto* group = zoomCanvasGroup.Get()) group->SetAlpha(1);
    BringAboveTheOtherLetters();
}

void KeyButtonOptimized::BringAboveTheOtherLetters() {
    // Later siblings draw on top: the bubble must not hide behind the neighbouring letters, and
    // the special keys, placed after every letter, keep their bubbles over it.
    Platform::GameObject* row = GetGameObject().Parent();
    if (row == nullptr) return;
    const std::vector<Platform::GameObject*> keys = row->Children();
    std::size_t lastLetter = GetGameObject().SiblingIndex();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i]->GetComponent<KeyButtonOptimized>() != nullptr) lastLetter = i;
    }
    GetGameObject().SetSiblingIndex(lastLetter);
}

void KeyButtonOptimized::DismissZoom() {
    if (auto* group = zoomCanvasGroup.Get()) group->SetAlpha(0);
}

void KeyButtonOptimized::RefreshLayout(const std::u16string& letter, Position position) {
    if (auto* text = label.Get()) text->SetText(letter);
    if (auto* text = zoomLabel.Get()) text->SetText(letter);
    auto* rect = zoomRectTransform.Get();
    if (rect == nullptr) return;
    float left = -CentreReach * _letterWidth;
    float right = -CentreReach * _letterWidth;
    float scaleX = 1;
    if (position == Position::Left) {
        left = HalfMargin;
        right = -(SideReach * _letterWidth + HalfMargin);
    } else if (position == Position::Right) {
        left = -(SideReach * _letterWidth + HalfMargin);
        right = HalfMargin;
        scaleX = -1;
    }
    if (auto* image = zoom.Get()) image->SetSprite(position == Position::Middle ? zoomSprite : zoomSideSprite);
    rect->SetOffsetMin({left, rect->OffsetMin().y});
    rect->SetOffsetMax({-right, rect->OffsetMax().y});
    const Platform::Vector3 scale = rect->GetTransform().LocalScale();
    rect->GetTransform().SetLocalScale({scaleX, scale.y, scale.z});
    if (auto* text = zoomLabel.Get()) {
        const Platform::Vector3 labelScale = text->GetTransform().LocalScale();
        text->GetTransform().SetLocalScale({scaleX, labelScale.y, labelScale.z});
    }
}

void KeyButtonOptimized::OnPointerEnter(const Platform::UI::PointerEventData&) { ShowZoom(); }

void KeyButtonOptimized::OnPointerExit(const Platform::UI::PointerEventData&) { DismissZoom(); }

}  // namespace Vantle::UI
