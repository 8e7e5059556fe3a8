// The SDL side of Platform::Renderer: an SDL_Renderer, its letter-box and its uploaded pictures.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/render.h"
#include "platform/render/surface.h"

namespace Platform {

struct Renderer::Impl {
    // Takes ownership of `renderer`; `offscreen` (may be null) is the surface it draws into.
    Impl(SDL_Renderer* renderer, Sdl::SurfacePtr offscreen);
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Recomputes the letter-box after the target's pixel size or the logical area changed.
    void UpdateLetterbox();
    SDL_Texture* TextureFor(const Picture& picture);
    void DropUnusedTextures();

    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        std::weak_ptr<const void> watch;
    };

    SDL_Renderer* renderer = nullptr;
    Sdl::SurfacePtr offscreen;
    LogicalArea logical;
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;
    int triangles = 0;
    std::unordered_map<std::uintptr_t, Upload> uploads;
    std::vector<SDL_Vertex> scratch;
    std::vector<std::uint8_t> converted;
};

}  // namespace Platform
