// The three outcomes of a guess as the game screen shows them.
#pragma once

#include <cstdint>

namespace Vantle::Data {

enum class ValidationFeedback : std::int32_t {
    Invalid = 0,    // a wrong guess
    Valid = 1,      // a new answer found
    Redundant = 2,  // the guess designates an answer already revealed
};

}  // namespace Vantle::Data
