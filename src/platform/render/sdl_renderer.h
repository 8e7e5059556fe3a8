// The SDL side of Platform::Renderer: an SDL_Renderer, its letter-box and its uploaded pictures.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_command.h"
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

    // Draws the frame's calls onto the target, once per frame: nothing when they are those of the
    // frame before; else from the kept picture of the part they share with earlier frames.
    void Finish();
    void Record(DrawCommand command);

    // What a frame needs besides its calls; a frame with other settings is drawn whole.
    struct Setup {
        int width = 0;
        int height = 0;
        float scale = 1;
        float offsetX = 0;
        float offsetY = 0;
        Pixel background;
        bool operator==(const Setup&) const = default;
    };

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
    std::vector<std::uint8_t> converted;

    // The frame being made and the one drawn before it.
    Setup setup;
    Setup drawnSetup;
    std::vector<DrawCommand> frame;
    std::vector<DrawCommand> drawn;
    std::optional<SDL_Rect> clip;  // in force for the calls being recorded
    bool finished = true;
    bool invalidated = true;       // the target no longer shows the frame drawn before
    bool skipped = false;          // the last frame drew nothing: it was the one before
    // The target as it looked after the first `kept` calls of the frames since it was taken.
    std::size_t kept = 0;
    std::size_t lastParting = 0;
    Sdl::SurfacePtr keptSurface;   // off-screen targets
    SDL_Texture* keptTexture = nullptr;  // windows

private:
    void Clear();
    void Execute(std::size_t from, std::size_t to);
    void Execute(const DrawCommand& command);
    void ApplyClip(const std::optional<SDL_Rect>& wanted);
    bool Keep(std::size_t count);
    void RestoreKept();
    std::optional<SDL_Rect> appliedClip;
};

}  // namespace Platform
