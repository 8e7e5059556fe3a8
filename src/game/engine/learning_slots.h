// Which recorded guess fills each slot of a learning level: guess k goes to the slot of script
// entry k, unless that entry is -1, lies beyond the script, or names a slot an earlier guess
// already filled (the first guess keeps its slot, so a slot is never overwritten).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/models/level.h"

namespace Vantle::Models {

// For each slot, the index of the guess that fills it, or none.
std::array<std::optional<std::size_t>, Level::AnswerCount> LearningSlots(const std::vector<std::int32_t>& script,
                                                                       const std::vector<std::u16string>& guesses);

// The distinct slots the script sends guesses to: the answers a learning level has to find.
std::int32_t LearningSlotCount(const std::vector<std::int32_t>& script);

}  // namespace Vantle::Models
