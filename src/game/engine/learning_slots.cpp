/*
 * Replays recorded guesses against a learning script to find which guess fills each slot, and
 * counts the slots the script can fill. Entries outside the slot range are skipped.
 */
#include "game/engine/learning_slots.h"

#include <algorithm>

namespace Vantle::Models {
namespace {

bool IsSlot(std::int32_t entry) { return entry >= 0 && entry < static_cast<std::int32_t>(Level::AnswerCount); }

}  // namespace

std::array<std::optional<std::size_t>, Level::AnswerCount> LearningSlots(const std::vector<std::int32_t>& script,
                                                                       const std::vector<std::u16string>& guesses) {
    std::array<std::optional<std::size_t>, Level::AnswerCount> slots{};
    const std::size_t scripted = std::min(script.size(), guesses.size());
    for (std::size_t k = 0; k < scripted; ++k) {
        if (!IsSlot(script[k])) continue;
        auto& slot = slots[static_cast<std::size_t>(script[k])];
        // The script 2, -1, 2, 0 with four guesses gives slot 2 guess 0 and slot 0 guess 3; guess
        // 2 finds its slot taken.
        if (!slot) slot = k;
    }
    return slots;
}

std::int32_t LearningSlotCount(const std::vector<std::int32_t>& script) {
    // Marks slots instead of counting entries, so 2, -1, 2, 0 counts as 2.
    std::array<bool, Level::AnswerCount> used{};
    for (const std::int32_t entry : script) {
        if (IsSlot(entry)) used[static_cast<std::size_t>(entry)] = true;
    }
    return static_cast<std::int32_t>(std::count(used.begin(), used.end(), true));
}

}  // namespace Vantle::Models
