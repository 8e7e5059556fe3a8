// The game's sound effects; the numbers are the stored and designed values.
#pragma once

#include <cstdint>

namespace Vantle::Appendix {

enum class SoundFX : std::int32_t {
    Click = 0,
    Coins = 1,
    Keyboard = 2,
    InputAnswer = 3,
    ValidAnswer = 4,
    InvalidAnswer = 5,
    RedundantAnswer = 6,
    LevelEnd = 7,
    Hint = 8,
};

inline constexpr int SoundFXCount = 9;

}  // namespace Vantle::Appendix
