// Conversions between SDL surfaces and pictures, and an owning handle for surfaces.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "platform/render/render_picture.h"

namespace Platform::Sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The surface's pixels as straight-alpha RGBA, whatever its format; an empty picture on failure.
Picture ToPicture(SDL_Surface& surface);
// An RGBA32 surface over the picture's own pixels, to be read only and let go before the picture
// changes or goes; null when the picture is empty.
SurfacePtr ViewOf(const Picture& picture);
// Writes the surface to a PNG file, making its folder; false (and an error in the log) when it cannot.
bool SavePng(SDL_Surface& surface, const std::filesystem::path& file);

}  // namespace Platform::Sdl
