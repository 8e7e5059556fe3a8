/*
 * Keeps pixels in one shared block, so a write through one copy of a picture shows in the others.
 * Loading runs through SDL_image and a conversion to packed RGBA; saving wraps the same bytes in a
 * surface and hands it to the PNG writer. The writing methods raise the version after touching the
 * bytes, and the block's address stays the same, so a renderer can tell a changed picture from a
 * new one.
 */
#include "platform/render/render_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/base/log.h"
#include "platform/render/surface.h"

namespace Platform {

Picture::Picture(int width, int height, Pixel fill) : data_(std::make_shared<Data>()) {
    data_->width = std::max(width, 0);
    data_->height = std::max(height, 0);
    // Widened before multiplying, so the product is not computed in int, where a large picture
    // would overflow.
    data_->rgba.resize(static_cast<std::size_t>(data_->width) * static_cast<std::size_t>(data_->height) * 4);
    Fill(fill);
}

std::optional<Picture> Picture::Load(const std::filesystem::path& file) {
    Sdl::SurfacePtr loaded{IMG_Load(file.string().c_str())};
    if (!loaded) {
        Log::Warning("Picture not loaded: " + file.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    return Sdl::ToPicture(*loaded);
}

// Byte index of a pixel, without a range check: At and Set test the point first. In a picture 10
// wide, (3, 2) gives (2 * 10 + 3) * 4 = 92.
std::size_t Picture::Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(data_->width) + static_cast<std::size_t>(x)) * 4;
}

Pixel Picture::At(int x, int y) const {
    // A moved-from picture has no block and reports size 0, so this test also keeps data_ from
    // being dereferenced when null.
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return {};
    const std::uint8_t* p = data_->rgba.data() + Offset(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void Picture::Set(int x, int y, Pixel pixel) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    std::uint8_t* p = data_->rgba.data() + Offset(x, y);
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    p[3] = pixel.a;
    ++data_->version;
}

bool Picture::Assign(int width, int height, const std::uint8_t* rgba, std::size_t length) {
    if (width < 0 || height < 0) return false;
    const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // A null pointer is accepted only for a picture without pixels, where the length must be 0.
    if (length != expected || (expected > 0 && rgba == nullptr)) return false;
    // Only a moved-from picture needs a new block; otherwise the existing one is overwritten, and
    // copies take on the new size too.
    if (!data_) data_ = std::make_shared<Data>();
    data_->width = width;
    data_->height = height;
    data_->rgba.assign(rgba, rgba + length);
    ++data_->version;
    return true;
}

bool Picture::Assign(int width, int height, std::vector<std::uint8_t>&& rgba) {
    if (width < 0 || height < 0) return false;
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) return false;
    if (!data_) data_ = std::make_shared<Data>();
    data_->width = width;
    data_->height = height;
    data_->rgba = std::move(rgba);
    ++data_->version;
    return true;
}

void Picture::Fill(Pixel pixel) {
    if (!data_) return;
    // Adding to i rather than subtracting from the unsigned size keeps the loop from wrapping
    // around on an empty buffer.
    for (std::size_t i = 0; i + 3 < data_->rgba.size(); i += 4) {
        data_->rgba[i] = pixel.r;
        data_->rgba[i + 1] = pixel.g;
        data_->rgba[i + 2] = pixel.b;
        data_->rgba[i + 3] = pixel.a;
    }
    ++data_->version;
}

bool Picture::SavePng(const std::filesystem::path& file) const {
    if (Empty()) {
        Log::Error("Screenshot not written, the picture is empty: " + file.string());
        return false;
    }
    const Sdl::SurfacePtr surface = Sdl::ViewOf(*this);
    if (!surface) {
        Log::Error("Screenshot not written: " + file.string() + ": " + SDL_GetError());
        return false;
    }
    return Sdl::SavePng(*surface, file);
}

}  // namespace Platform
