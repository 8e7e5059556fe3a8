// Drawing: coloured and textured triangles in logical pixels (origin top-left, y down) onto a
// window or an off-screen picture. The logical area is letter-boxed into the target: scaled as
// large as fits, centred, the bars left black, so every target shows the same layout. Drawing at
// the target's own pixel density keeps edges and text sharp on high-density screens.
#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "platform/render/render_picture.h"

namespace Platform {

// One corner of a triangle: where it lands, its colour (tint of the picture when there is one)
// and which point of the picture it shows (0..1 across and down).
struct Vertex {
    float x = 0, y = 0;
    Pixel color{255, 255, 255, 255};
    float u = 0, v = 0;
};

struct LogicalArea {
    int width = 540;
    int height = 960;
};

class Renderer {
public:
    struct Impl;

    // A renderer that draws into memory without any display (SDL's software renderer), sized in
    // target pixels; the logical area defaults to the same size. Null when SDL cannot make one.
    static std::unique_ptr<Renderer> CreateOffscreen(int pixelWidth, int pixelHeight);

    explicit Renderer(std::unique_ptr<Impl> impl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The size in logical pixels that the drawing calls address.
    void SetLogicalArea(LogicalArea area);
    LogicalArea Logical() const;
    // Target pixels per logical pixel after letter-boxing (text is rasterised at this density).
    float Density() const;
    // Where a target pixel lies in logical pixels (for pointer input on a letter-boxed window).
    std::array<float, 2> TargetToLogical(float x, float y) const;

    // Starts a frame: black bars, the logical area cleared to `background`.
    void BeginFrame(Pixel background);
    // Triangles, three vertices each (a trailing incomplete one is ignored); with a picture they
    // show it (uploaded on first use and again whenever it changes), else plain colour.
    void DrawTriangles(const Vertex* vertices, int count, const Picture* picture = nullptr);
    // A quad given by its corners in order top-left, top-right, bottom-right, bottom-left.
    void DrawQuad(const std::array<Vertex, 4>& corners, const Picture* picture = nullptr);
    // Restricts drawing to a logical rectangle until ClearClip.
    void SetClip(float x, float y, float width, float height);
    void ClearClip();
    // Ends the frame; a window shows it (paced by vertical sync). The calls of a frame are drawn
    // when it ends: a frame that makes the same calls as the one before draws nothing and a
    // window is left showing it; the part that several frames share is drawn once and kept.
    void Present();
    // Whether the last frame drew and was shown (false: it was the same as the one before).
    bool PresentedLastFrame() const;
    // The next frame is drawn whole (the window's contents were lost, say).
    void Invalidate();
    // Lets go of every uploaded picture and the kept part of the frames (uploaded again, and
    // drawn whole, when next drawn): memory for a while that this renderer does not draw.
    void ReleaseUploads();

    // What the target shows now, in target pixels (bars included).
    Picture ReadPixels() const;
    // Writes what the target shows to a PNG file; false (logged) on failure.
    bool SaveScreenshot(const std::filesystem::path& file) const;

    // Triangles drawn since BeginFrame (benchmarks and tests look at the batching).
    int TrianglesThisFrame() const;

    Impl& Internals() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform
