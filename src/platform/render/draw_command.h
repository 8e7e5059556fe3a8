// One drawing call of a frame as the renderer keeps it until the frame ends: in target pixels,
// with the clip in force and the picture (with its version) that it shows. Two frames whose calls
// start alike draw the same pixels up to where they part, which lets the renderer keep that part.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/render_picture.h"

namespace Platform {

struct DrawCommand {
    enum class Kind { Geometry, Fill, Copy };

    Kind kind = Kind::Fill;
    std::optional<SDL_Rect> clip;
    // The picture shown (kept alive until drawn) and its version when the call was made.
    std::optional<Picture> picture;
    std::uint64_t version = 0;
    std::vector<SDL_Vertex> vertices;  // Geometry
    SDL_FRect target{};                // Fill and Copy
    SDL_Rect source{};                 // Copy
    Pixel color;                       // Fill colour, or Copy tint

    // Same call: same kind, clip, picture and version, places and colours.
    bool SameAs(const DrawCommand& other) const;
};

}  // namespace Platform
