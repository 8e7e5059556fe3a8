// The two kinds of promotion a placement shows.
#pragma once

#include <cstdint>

namespace Tandrel::Crosspromo {

enum class CrosspromoType : std::int32_t {
    Native = 0,  // drawn by the game's own widgets from a title, a text and an icon
    Video = 1,   // a full-screen video
};

}  // namespace Tandrel::Crosspromo
