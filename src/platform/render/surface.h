// Conversions between SDL surfaces and pictures, and an owning handle for surfaces.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/render/render_picture.h"

namespace Platform::Sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The surface's pixels as straight-alpha RGBA, whatever its format; an empty picture on failure.
Picture ToPicture(SDL_Surface& surface);
// A new RGBA32 surface holding a copy of the picture's pixels; null when the picture is empty.
SurfacePtr ToSurface(const Picture& picture);

}  // namespace Platform::Sdl
