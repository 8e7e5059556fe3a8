/*
 * Draws frames through SDL by recording the calls first and drawing only when the frame is
 * finished. BeginFrame resets the list and notes the setup, the drawing methods turn logical
 * coordinates into target pixels and record commands, and Present or a pixel read runs Finish.
 * Finish compares the commands with those of the frame before, then skips the drawing, restores a
 * kept picture of the unchanged start and draws the rest, or draws everything. An off-screen
 * target is also written directly in memory, so SDL's queued work must be flushed before each such
 * access.
 */
#include "platform/render/render.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/base/log.h"
#include "platform/core/frame_stats.h"
#include "platform/render/sdl_renderer.h"

namespace Platform {

namespace {

SDL_Color ToSdl(Pixel p) { return SDL_Color{p.r, p.g, p.b, p.a}; }

// Fills a rectangle of the off-screen surface with an opaque colour directly: this SDL's own
// surface fill runs about ten times slower than a plain memory fill.
void FillSurface(SDL_Renderer* renderer, SDL_Surface& surface, SDL_Rect area, Pixel color) {
    SDL_Rect clipped;
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    // Direct memory writes have no other bounds check. An area from x = -5 with width 20 becomes 0
    // to 15, and one wholly outside the surface writes nothing.
    if (SDL_IntersectRect(&area, &whole, &clipped) == SDL_FALSE) return;
    SDL_RenderFlush(renderer);  // what was drawn before must land first
    FrameStats::Count(FrameStats::Counter::DrawCalls);
    const Uint32 value = SDL_MapRGBA(surface.format, color.r, color.g, color.b, color.a);
    // The pitch is in bytes and may exceed the visible width, so rows advance by pitch while
    // columns advance by whole 32-bit pixels. This relies on a surface with four bytes per pixel,
    // as CreateOffscreen makes.
    auto* row = static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(clipped.y) * surface.pitch;
    for (int y = 0; y < clipped.h; ++y, row += surface.pitch) {
        auto* first = reinterpret_cast<Uint32*>(row) + clipped.x;
        std::fill(first, first + clipped.w, value);
    }
}

}  // namespace

// Takes over the SDL renderer, which the destructor destroys. Blending set here is the resting
// state: code that turns it off for a fill must turn it on again.
Renderer::Impl::Impl(SDL_Renderer* sdlRenderer, Sdl::SurfacePtr target)
    : renderer(sdlRenderer), offscreen(std::move(target)) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    UpdateLetterbox();
}

// Textures go before the renderer, since SDL frees a renderer's textures along with it. The
// off-screen surface is a member and so is released after this body, when the software renderer
// drawing into it is already gone.
Renderer::Impl::~Impl() {
    for (auto& [identity, upload] : uploads) SDL_DestroyTexture(upload.texture);
    if (keptTexture != nullptr) SDL_DestroyTexture(keptTexture);
    SDL_DestroyRenderer(renderer);
}

// Fits the logical area into the output without distortion and centres it. A 640 by 480 area on
// 1920 by 1080 gets scale min(3, 2.25) = 2.25, fills 1440 pixels of the width and leaves offsetX =
// 240 and offsetY = 0.
void Renderer::Impl::UpdateLetterbox() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // An output or area without size falls back to scale 1, which also keeps the division in
    // TargetToLogical away from zero.
    if (width <= 0 || height <= 0 || logical.width <= 0 || logical.height <= 0) {
        scale = 1;
        offsetX = offsetY = 0;
        return;
    }
    scale = std::min(static_cast<float>(width) / static_cast<float>(logical.width),
                     static_cast<float>(height) / static_cast<float>(logical.height));
    // Whole target pixels for the offset keep one-pixel lines crisp.
    offsetX = std::floor((static_cast<float>(width) - scale * static_cast<float>(logical.width)) / 2);
    offsetY = std::floor((static_cast<float>(height) - scale * static_cast<float>(logical.height)) / 2);
}

// Returns the cached texture for a picture, creating it when the entry is new, outdated or of
// another size, and uploading pixels only when the version differs. The cache keeps ownership;
// null means the texture could not be created.
SDL_Texture* Renderer::Impl::TextureFor(const Picture& picture) {
    Upload& upload = uploads[picture.Identity()];
    // An expired watch on an entry with a texture means that its picture is gone and the same
    // identity now belongs to another, which may even have the same size.
    const bool stale = upload.watch.expired() && upload.texture != nullptr;
    if (stale || upload.width != picture.Width() || upload.height != picture.Height()) {
        SDL_DestroyTexture(upload.texture);
        upload = Upload{};
        // ARGB8888 is the format SDL's blitters have fast paths for; pictures are converted once
        // per change when uploaded.
        upload.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           picture.Width(), picture.Height());
        if (!upload.texture) {
            Log::Error(std::string("Texture not created: ") + SDL_GetError());
            // Without the erase a half-filled entry would stay behind. The reference into the map
            // is dead from here on, so nothing may use it before the return.
            uploads.erase(picture.Identity());
            return nullptr;
        }
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(upload.texture, SDL_ScaleModeLinear);
        upload.width = picture.Width();
        upload.height = picture.Height();
        upload.watch = picture.Watch();
    }
    if (upload.version != picture.Version()) {
        // Four bytes per pixel without row padding: a picture of 100 by 50 has a pitch of 400 and
        // needs 20000 bytes. The buffer is a member so that later uploads can reuse its room.
        const int pitch = picture.Width() * 4;
        converted.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(picture.Height()));
        SDL_ConvertPixels(picture.Width(), picture.Height(), SDL_PIXELFORMAT_RGBA32, picture.Bytes(), pitch,
                          SDL_PIXELFORMAT_ARGB8888, converted.data(), pitch);
        SDL_UpdateTexture(upload.texture, nullptr, converted.data(), pitch);
        FrameStats::Count(FrameStats::Counter::TexturesUploaded);
        upload.version = picture.Version();
    }
    return upload.texture;
}

void Renderer::Impl::DropUnusedTextures() {
    for (auto it = uploads.begin(); it != uploads.end();) {
        if (it->second.watch.expired()) {
            SDL_DestroyTexture(it->second.texture);
            // erase returns the following entry, so the iterator is advanced only in the other
            // branch.
            it = uploads.erase(it);
        } else {
            ++it;
        }
    }
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int pixelWidth, int pixelHeight) {
    // Sizes below 1 are raised to 1, so that SDL is not asked for an empty surface.
    Sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, std::max(pixelWidth, 1), std::max(pixelHeight, 1), 32,
                                                           SDL_PIXELFORMAT_ARGB8888)};
    if (!surface) {
        Log::Error(std::string("Off-screen surface not created: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(surface.get());
    if (!sdlRenderer) {
        Log::Error(std::string("Software renderer not created: ") + SDL_GetError());
        return nullptr;
    }
    // The software renderer draws into this very surface. Moving the owning pointer leaves the
    // surface where it is, so the renderer's link to it holds.
    auto impl = std::make_unique<Impl>(sdlRenderer, std::move(surface));
    auto renderer = std::make_unique<Renderer>(std::move(impl));
    // The logical area starts out equal to the pixel size, which gives scale 1 and no offsets
    // until the caller sets another one.
    renderer->SetLogicalArea({std::max(pixelWidth, 1), std::max(pixelHeight, 1)});
    return renderer;
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

// Belongs before BeginFrame, which copies the scale and offsets into the setup by which frames are
// compared; calls already recorded keep their old pixel positions.
void Renderer::SetLogicalArea(LogicalArea area) {
    impl_->logical = area;
    impl_->UpdateLetterbox();
}

LogicalArea Renderer::Logical() const { return impl_->logical; }
float Renderer::Density() const { return impl_->scale; }

// Undoes the mapping of the drawing methods. With scale 2.25 and offsetX 240, target x = 465 gives
// logical 100; a point in the left bar comes out negative.
std::array<float, 2> Renderer::TargetToLogical(float x, float y) const {
    return {(x - impl_->offsetX) / impl_->scale, (y - impl_->offsetY) / impl_->scale};
}

// Must precede the frame's drawing calls: it empties the list, drops any clip and lets Finish run
// again. The output size is read afresh because a window may have been resized.
void Renderer::BeginFrame(Pixel background) {
    impl_->UpdateLetterbox();
    impl_->triangles = 0;
    impl_->frame.clear();
    impl_->clip.reset();
    impl_->finished = false;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &width, &height);
    // Holds what shapes the pixels besides the commands. If any of it differs from the last drawn
    // frame, Finish reuses nothing.
    impl_->setup = {width, height, impl_->scale, impl_->offsetX, impl_->offsetY, {background.r, background.g, background.b, 255}};
}

void Renderer::Impl::Clear() {
    // A clip left over from the last command would otherwise cut the background fill.
    ApplyClip(std::nullopt);
    const Pixel background = setup.background;
    if (offsetX == 0 && offsetY == 0) {
        // No bars: one clear does it (a blended fill of the whole target costs milliseconds).
        if (offscreen) {
            FillSurface(renderer, *offscreen, {0, 0, offscreen->w, offscreen->h}, background);
            return;
        }
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        SDL_RenderClear(renderer);
        FrameStats::Count(FrameStats::Counter::DrawCalls);
        return;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_FRect area{offsetX, offsetY, scale * static_cast<float>(logical.width), scale * static_cast<float>(logical.height)};
    // The background is opaque, so blending would only cost time; it is switched back on below for
    // the commands that follow.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
    SDL_RenderFillRectF(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    FrameStats::Count(FrameStats::Counter::DrawCalls, 2);
}

// Stamps the clip and picture version at the time of the call. A later SetClip thus affects later
// calls only, and a picture changed since the last frame makes SameAs fail.
void Renderer::Impl::Record(DrawCommand command) {
    command.clip = clip;
    if (command.picture) command.version = command.picture->Version();
    frame.push_back(std::move(command));
}

// Skips SDL calls that would change nothing. This holds only while appliedClip mirrors SDL's
// state, so code that changes the clip by another route must bring both into line.
void Renderer::Impl::ApplyClip(const std::optional<SDL_Rect>& wanted) {
    const bool same = wanted.has_value() == appliedClip.has_value() &&
                      (!wanted || SDL_RectEquals(&*wanted, &*appliedClip) == SDL_TRUE);
    if (same) return;
    SDL_RenderSetClipRect(renderer, wanted ? &*wanted : nullptr);
    appliedClip = wanted;
}

void Renderer::Impl::Execute(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) Execute(frame[i]);
}

void Renderer::Impl::Execute(const DrawCommand& command) {
    ApplyClip(command.clip);
    SDL_Texture* texture = nullptr;
    if (command.picture) {
        texture = TextureFor(*command.picture);
        // Only this command is dropped when its texture cannot be made; the rest of the frame is
        // still drawn.
        if (texture == nullptr) return;
    }
    FrameStats::Count(FrameStats::Counter::DrawCalls);
    const Pixel color = command.color;
    switch (command.kind) {
        case DrawCommand::Kind::Geometry:
            // Without an index list SDL takes the vertices three by three. A null texture draws
            // them in their plain colours.
            SDL_RenderGeometry(renderer, texture, command.vertices.data(), static_cast<int>(command.vertices.size()), nullptr, 0);
            return;
        case DrawCommand::Kind::Fill: {
            const SDL_FRect& target = command.target;
            // FillSurface neither blends nor knows the clip, so only opaque, unclipped fills of an
            // off-screen target may take this way.
            if (color.a == 255 && offscreen && !command.clip) {
                // Whole pixels as SDL's rasteriser would cover them: from the rounded edges.
                const int left = static_cast<int>(std::lround(target.x));
                const int top = static_cast<int>(std::lround(target.y));
                FillSurface(renderer, *offscreen,
                            {left, top, static_cast<int>(std::lround(target.x + target.w)) - left,
                             static_cast<int>(std::lround(target.y + target.h)) - top},
                            color);
                return;
            }
            // An opaque fill needs no blending, which software blending would spend most time on.
            if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(renderer, &target);
            if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            return;
        }
        case DrawCommand::Kind::Copy:
            SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, color.a);
            SDL_RenderCopyF(renderer, texture, &command.source, &command.target);
            // The tint stays on the cached texture, which later commands share, so it is reset to
            // neutral after each copy.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            return;
    }
}

// Draws the frame's first `count` calls and keeps a picture of them; false when nothing was drawn.
bool Renderer::Impl::Keep(std::size_t count) {
    // The count is set again only once the pixels are stored, so every early return leaves Finish
    // with no kept picture to rely on.
    kept = 0;
    if (offscreen) {
        Clear();
        Execute(0, count);
        SDL_RenderFlush(renderer);
        if (!keptSurface || keptSurface->w != offscreen->w || keptSurface->h != offscreen->h) {
            keptSurface.reset(SDL_CreateRGBSurfaceWithFormat(0, offscreen->w, offscreen->h, 32, offscreen->format->format));
            // The calls are already on the target and only the copy is missing, so the caller may
            // go on with the remaining ones.
            if (!keptSurface) return true;
        }
        // One block copy is enough because both surfaces share width, height and format, and so
        // the same pitch.
        std::memcpy(keptSurface->pixels, offscreen->pixels, static_cast<std::size_t>(offscreen->pitch) * static_cast<std::size_t>(offscreen->h));
        kept = count;
        return true;
    }
    int width = 0;
    int height = 0;
    if (keptTexture != nullptr) SDL_QueryTexture(keptTexture, nullptr, nullptr, &width, &height);
    // The texture must match the output exactly, as RestoreKept shows it pixel for pixel.
    if (keptTexture == nullptr || width != setup.width || height != setup.height) {
        if (keptTexture != nullptr) SDL_DestroyTexture(keptTexture);
        keptTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, setup.width, setup.height);
        if (keptTexture == nullptr) return false;
        SDL_SetTextureScaleMode(keptTexture, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(keptTexture, SDL_BLENDMODE_NONE);
    }
    // A window's picture is drawn into the texture, then shown from there.
    if (SDL_SetRenderTarget(renderer, keptTexture) != 0) return false;
    // Switching the render target changes the clip SDL has in force. SDL is called directly
    // because ApplyClip, seeing no recorded clip, would take the request for a repeat and skip it.
    // The same is done after switching back.
    appliedClip.reset();
    SDL_RenderSetClipRect(renderer, nullptr);
    Clear();
    Execute(0, count);
    SDL_SetRenderTarget(renderer, nullptr);
    appliedClip.reset();
    SDL_RenderSetClipRect(renderer, nullptr);
    kept = count;
    // Puts the stored picture on the window, so that this path too ends with the first calls in
    // place on the real target.
    RestoreKept();
    return true;
}

// Replaces the whole target, background and bars included, so no Clear is needed first. It
// requires a picture stored by Keep; its texture is set not to blend, so nothing drawn earlier
// shines through.
void Renderer::Impl::RestoreKept() {
    ApplyClip(std::nullopt);
    FrameStats::Count(FrameStats::Counter::DrawCalls);
    if (offscreen) {
        // Calls still queued would otherwise land on top of the restored pixels later.
        SDL_RenderFlush(renderer);
        std::memcpy(offscreen->pixels, keptSurface->pixels, static_cast<std::size_t>(offscreen->pitch) * static_cast<std::size_t>(offscreen->h));
        return;
    }
    SDL_RenderCopy(renderer, keptTexture, nullptr, nullptr);
}

// Draws the recorded frame, at most once per BeginFrame. Say call 6, counted from 0, of 10 keeps
// changing: once two frames running part at 6, Keep(6) stores calls 0 to 5 and only 6 to 9 follow.
// Later frames restore that picture and draw the same four. A change at call 3 then makes the
// picture useless, and everything is drawn again.
void Renderer::Impl::Finish() {
    if (finished) return;
    finished = true;
    const bool sameSetup = !invalidated && setup == drawnSetup;
    std::size_t parting = 0;
    if (sameSetup) {
        while (parting < frame.size() && parting < drawn.size() && frame[parting].SameAs(drawn[parting])) ++parting;
    }
    // Both lengths must match too: a frame that merely lacks the last calls of the one before
    // looks different and has to be drawn.
    skipped = sameSetup && parting == frame.size() && parting == drawn.size();
    if (!skipped) {
        // Keeping pays once a couple of calls lie under the first one that changes, and only when
        // they did last frame too (a part that changes every frame is not worth taking).
        constexpr std::size_t WorthKeeping = 2;
        // The kept picture shows calls 0 to kept - 1, so it is valid only while the first
        // difference lies at or after kept.
        if (!sameSetup || parting < kept) kept = 0;
        const bool steady = parting == lastParting;
        if (steady && parting > kept && parting >= WorthKeeping && Keep(parting)) {
            Execute(parting, frame.size());
        } else if (kept >= WorthKeeping) {
            RestoreKept();
            Execute(kept, frame.size());
        } else {
            kept = 0;
            Clear();
            Execute(0, frame.size());
        }
    }
    lastParting = parting;
    // The two lists trade places, so that their room is reused frame after frame.
    std::swap(drawn, frame);
    // Clearing also lets go of the pictures held by the older frame, while the vector keeps its
    // capacity for the next one.
    frame.clear();
    drawnSetup = setup;
    invalidated = false;
}

void Renderer::DrawTriangles(const Vertex* vertices, int count, const Picture* picture) {
    // Leftover vertices that make no full triangle are cut off: 8 become 6, and 2 become 0, which
    // draws nothing.
    count -= count % 3;
    if (count <= 0 || vertices == nullptr) return;
    if (picture != nullptr && picture->Empty()) return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Geometry;
    if (picture != nullptr) command.picture = *picture;
    command.vertices.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        // Positions are turned into target pixels here, while u and v stay as fractions of the
        // texture, as SDL_RenderGeometry expects. The vertices are copied, so the caller may reuse
        // its array at once.
        command.vertices[static_cast<std::size_t>(i)] = SDL_Vertex{
            SDL_FPoint{impl_->offsetX + v.x * impl_->scale, impl_->offsetY + v.y * impl_->scale}, ToSdl(v.color),
            SDL_FPoint{v.u, v.v}};
    }
    impl_->Record(std::move(command));
    impl_->triangles += count / 3;
}

namespace {

// Upright, one colour, the picture not mirrored: what most interface quads are.
bool IsPlainRectangle(const std::array<Vertex, 4>& c) {
    // Corners run top left, top right, bottom right, bottom left. The comparisons are exact, so a
    // quad turned even slightly, or with a colour gradient, goes the triangle way.
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x && c[0].x < c[1].x &&
           c[0].y < c[3].y && c[0].color == c[1].color && c[0].color == c[2].color && c[0].color == c[3].color &&
           c[0].u <= c[2].u && c[0].v <= c[2].v && c[0].u == c[3].u && c[0].v == c[1].v;
}

}  // namespace

void Renderer::DrawQuad(const std::array<Vertex, 4>& c, const Picture* picture) {
    if (!IsPlainRectangle(c)) {
        // Splits the quad along the diagonal from corner 0 to corner 2.
        const std::array<Vertex, 6> triangles{c[0], c[1], c[2], c[0], c[2], c[3]};
        DrawTriangles(triangles.data(), 6, picture);
        return;
    }
    // Rectangle fills and copies are far cheaper than triangles, above all in software.
    const float s = impl_->scale;
    DrawCommand command;
    command.target = {impl_->offsetX + c[0].x * s, impl_->offsetY + c[0].y * s, (c[1].x - c[0].x) * s, (c[3].y - c[0].y) * s};
    command.color = c[0].color;
    if (picture == nullptr) {
        command.kind = DrawCommand::Kind::Fill;
        impl_->Record(std::move(command));
        impl_->triangles += 2;
        return;
    }
    if (picture->Empty()) return;
    const auto w = static_cast<float>(picture->Width());
    const auto h = static_cast<float>(picture->Height());
    // Turns texture fractions into whole source pixels: u from 0.25 to 0.5 on a picture 64 wide
    // gives x = 16 and width 16.
    command.source = {static_cast<int>(std::lround(c[0].u * w)), static_cast<int>(std::lround(c[0].v * h)),
                      static_cast<int>(std::lround((c[2].u - c[0].u) * w)), static_cast<int>(std::lround((c[2].v - c[0].v) * h))};
    // A part narrower than half a source pixel rounds to nothing and is left out.
    if (command.source.w <= 0 || command.source.h <= 0) return;
    SDL_FRect& placed = command.target;
    // The small tolerance absorbs float error from the scaling. A 16 by 16 icon shown at its own
    // size at x = 10.4 moves to x = 10.
    if (std::abs(placed.w - static_cast<float>(command.source.w)) < 0.01f &&
        std::abs(placed.h - static_cast<float>(command.source.h)) < 0.01f) {
        // Pixel for pixel: on whole pixels the copy is a plain blit, sharp and without resampling.
        placed = {std::round(placed.x), std::round(placed.y), static_cast<float>(command.source.w),
                  static_cast<float>(command.source.h)};
    }
    command.kind = DrawCommand::Kind::Copy;
    command.picture = *picture;
    impl_->Record(std::move(command));
    impl_->triangles += 2;
}

// Replaces the clip for the calls that follow; clips do not nest. With scale 2.25 and offsetX 240,
// x = 10 and width 30 give left = floor(262.5) = 262 and width = ceil(67.5) = 68. Negative sizes
// count as zero.
void Renderer::SetClip(float x, float y, float width, float height) {
    impl_->clip = SDL_Rect{static_cast<int>(std::floor(impl_->offsetX + x * impl_->scale)),
                           static_cast<int>(std::floor(impl_->offsetY + y * impl_->scale)),
                           static_cast<int>(std::ceil(std::max(width, 0.0f) * impl_->scale)),
                           static_cast<int>(std::ceil(std::max(height, 0.0f) * impl_->scale))};
}

void Renderer::ClearClip() { impl_->clip.reset(); }

void Renderer::Present() {
    impl_->Finish();
    // A skipped frame drew nothing new, so what was presented last stays on show.
    if (!impl_->skipped) SDL_RenderPresent(impl_->renderer);
    // Comes after Finish, which has by then released the pictures of the frame before; until that
    // point its commands kept them alive.
    impl_->DropUnusedTextures();
}

bool Renderer::PresentedLastFrame() const { return !impl_->skipped; }

// Makes the next Finish draw everything, for when the target can no longer be taken to hold the
// last frame.
void Renderer::Invalidate() { impl_->invalidated = true; }

// Frees textures and kept pixels while the renderer stays usable: TextureFor uploads pictures
// again when they are next drawn. Emptying the drawn list releases its pictures, and the
// invalidation forces a full draw.
void Renderer::ReleaseUploads() {
    for (auto& [identity, upload] : impl_->uploads) SDL_DestroyTexture(upload.texture);
    impl_->uploads.clear();
    if (impl_->keptTexture != nullptr) SDL_DestroyTexture(impl_->keptTexture);
    impl_->keptTexture = nullptr;
    impl_->keptSurface.reset();
    impl_->kept = 0;
    impl_->drawn.clear();
    impl_->converted = {};
    impl_->invalidated = true;
}

Picture Renderer::ReadPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &width, &height);
    if (width <= 0 || height <= 0) return {};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Recorded calls reach the target only through Finish. As it runs once per frame, calls made
    // after a read wait for no later drawing in that frame and are dropped by the next BeginFrame.
    impl_->Finish();
    SDL_RenderFlush(impl_->renderer);
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
        Log::Error(std::string("Pixels not read: ") + SDL_GetError());
        return {};
    }
    Picture picture;
    picture.Assign(width, height, std::move(rgba));
    return picture;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) const {
    if (!impl_->offscreen) return ReadPixels().SavePng(file);
    // An off-screen target is written as it is, without a copy of its pixels.
    impl_->Finish();
    // The surface is read directly from memory, so SDL's queued drawing has to be in it first.
    SDL_RenderFlush(impl_->renderer);
    return Sdl::SavePng(*impl_->offscreen, file);
}

// Counts what was recorded, two for each plain quad, even when Finish skips or reuses the drawing.
int Renderer::TrianglesThisFrame() const { return impl_->triangles; }

}  // namespace Platform
