#include "platform/render/surface.h"

#include <cstring>

namespace Platform::Sdl {

Picture ToPicture(SDL_Surface& surface) {
    SurfacePtr rgba{SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0)};
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return {};
    Picture picture(rgba->w, rgba->h);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> packed(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba.get());
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(packed.data() + rowBytes * static_cast<std::size_t>(y),
                    source + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    picture.Assign(rgba->w, rgba->h, packed.data(), packed.size());
    return picture;
}

SurfacePtr ToSurface(const Picture& picture) {
    if (picture.Empty()) return nullptr;
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32, SDL_PIXELFORMAT_RGBA32)};
    if (!surface) return nullptr;
    const auto rowBytes = static_cast<std::size_t>(picture.Width()) * 4;
    SDL_LockSurface(surface.get());
    auto* target = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < picture.Height(); ++y) {
        std::memcpy(target + static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(y),
                    picture.Bytes() + rowBytes * static_cast<std::size_t>(y), rowBytes);
    }
    SDL_UnlockSurface(surface.get());
    return surface;
}

}  // namespace Platform::Sdl
