/*
 * Maps ranks, which start at 1, to cells and the spacers between them. Lookups go through one
 * bounds-checked helper that gives null for a bad index, and the callers test for it, so an
 * unknown rank does nothing or falls back to the list's own position.
 */
#include "ui/answers/answer_list.h"

#include "ui/answers/overlay_placement.h"

namespace Vantle::UI {

namespace {

// The index is 64 bits wide so that subtracting from the lowest rank cannot overflow, and its sign
// is tested before the cast to an unsigned type.
template <class T>
T* At(const std::vector<Platform::Ref<T>>& items, std::int64_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return nullptr;
    return items[static_cast<std::size_t>(index)].Get();
}

}  // namespace

void AnswerList::Awake() {
    _canvasGroup = &OwnCanvasGroup(GetGameObject());
}

void AnswerList::Toggle(bool enable) {
    if (_canvasGroup) _canvasGroup->SetAlpha(enable ? 1.0f : 0.0f);
}

void AnswerList::SetupAnswer(std::int32_t rank, AnswerCell::State state, const std::u16string& content) {
    if (AnswerCell* cell = GetRankedCell(rank)) cell->Setup(rank, state, content);
}

Platform::Vector3 AnswerList::GetCellPosition(std::int32_t rank) const {
    const AnswerCell* cell = GetRankedCell(rank);
    return cell == nullptr ? GetTransform().Position() : cell->GetContentPosition();
}

void AnswerList::DismissUnusedAnswer(std::int32_t countAnswer) {
    const auto count = static_cast<std::int32_t>(cells.size());
    // Visits every cell, so ranks hidden for a short level come back for a longer one. A count of
    // 0 hides them all.
    for (std::int32_t rank = 1; rank <= count; ++rank) ToggleCellDisplayAtRank(rank, rank <= countAnswer);
}

void AnswerList::ToggleCellDisplayAtRank(std::int32_t rank, bool display) {
    if (AnswerCell* cell = GetRankedCell(rank)) cell->GetGameObject().SetActive(display);
    if (Platform::GameObject* spacer = GetCellRelatedSpacing(rank)) spacer->SetActive(display);
}

AnswerCell* AnswerList::GetRankedCell(std::int32_t rank) const { return At(cells, std::int64_t{rank} - 1); }

Platform::GameObject* AnswerList::GetCellRelatedSpacing(std::int32_t rank) const {
    // Rank 2 gives element 0; rank 1 gives -1 and so no spacer.
    return At(cellSpacings, std::int64_t{rank} - 2);
}

}  // namespace Vantle::UI
