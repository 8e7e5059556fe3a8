/*
 * Moves pixels between SDL surfaces and pictures. Reading copies them, first into RGBA byte order
 * and then into rows without padding; writing borrows the picture's bytes instead, so the view
 * depends on the picture's lifetime. The PNG writer takes any surface and reports failure through
 * the log and its result.
 */
#include "platform/render/surface.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/base/log.h"

namespace Platform::Sdl {

Picture ToPicture(SDL_Surface& surface) {
    SurfacePtr rgba{SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0)};
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return {};
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> packed(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba.get());
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad the end of a row, so the source advances by pitch while the packed copy
        // advances by width * 4.
        std::memcpy(packed.data() + rowBytes * static_cast<std::size_t>(y),
                    source + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    Picture picture;
    picture.Assign(rgba->w, rgba->h, std::move(packed));
    return picture;
}

SurfacePtr ViewOf(const Picture& picture) {
    if (picture.Empty()) return nullptr;
    // SDL takes the pixels as writable, but a surface only read never writes them.
    auto* pixels = const_cast<std::uint8_t*>(picture.Bytes());
    return SurfacePtr{SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.Width(), picture.Height(), 32, picture.Width() * 4,
                                                         SDL_PIXELFORMAT_RGBA32)};
}

bool SavePng(SDL_Surface& surface, const std::filesystem::path& file) {
    // A folder that cannot be made is not reported here: the write below then fails and logs the
    // error.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    if (IMG_SavePNG(&surface, file.string().c_str()) != 0) {
        Log::Error("Screenshot not written: " + file.string() + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Platform::Sdl
