// The ranked column of a level's answers, rank 1 at the top. It keeps no state of its own: the
// game screen sets every cell again at each refresh.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/core/vector.h"
#include "ui/answers/answer_cell.h"

namespace Vantle::UI {

class AnswerList : public Platform::Component {
public:
    // Element 0 is rank 1.
    std::vector<Platform::Ref<AnswerCell>> cells;
    // Element k lies between ranks k + 1 and k + 2 and belongs to rank k + 2.
    std::vector<Platform::Ref<Platform::GameObject>> cellSpacings;

    // Opacity 1 or 0, at once.
    void Toggle(bool enable);
    // Sets the cell of that rank; nothing for a rank without a cell.
    void SetupAnswer(std::int32_t rank, AnswerCell::State state, const std::u16string& content);
    // Centre of that cell's text, or the list's own position for a rank without a cell.
    Platform::Vector3 GetCellPosition(std::int32_t rank) const;
    // Shows ranks 1 to countAnswer with their spacers and hides the others.
    void DismissUnusedAnswer(std::int32_t countAnswer);
    // Shows or hides one rank's cell and its spacer.
    void ToggleCellDisplayAtRank(std::int32_t rank, bool display);
    AnswerCell* GetRankedCell(std::int32_t rank) const;
    // The spacer above that rank; none for rank 1.
    Platform::GameObject* GetCellRelatedSpacing(std::int32_t rank) const;

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::UI::CanvasGroup> _canvasGroup;
};

}  // namespace Vantle::UI
