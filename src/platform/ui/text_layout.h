// Lays out and rasterises label text: rich-text runs shaped by HarfBuzz through SDL_ttf, wrapped
// at spaces, aligned in a box, with inline sprites and link areas. A missing glyph shows the
// font's empty box, never a failure.
#pragma once

#include <string>
#include <vector>

#include "platform/render/render_picture.h"
#include "platform/ui/fonts.h"
#include "platform/ui/sprite.h"

namespace Platform::UI {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextSettings {
    std::u16string text;
    bool richText = true;
    Font font;
    float size = 24;                 // points, one point per logical pixel
    Pixel color{255, 255, 255, 255}; // colour of runs without a colour tag
    float characterSpacing = 0;      // extra advance after each character, in hundredths of an em
    float lineSpacing = 0;           // extra space between lines, in hundredths of an em
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = true;
    float width = 0;                 // the box, in logical pixels; 0 width means no wrapping
    float height = 0;
    const std::vector<Sprite>* sprites = nullptr;  // the label's picture set for <sprite>
    bool operator==(const TextSettings&) const = default;
};

struct LinkArea {
    std::string id;
    float x = 0, y = 0, width = 0, height = 0;  // in the box, logical pixels, from its top-left
};

struct TextLayout {
    Picture picture;            // the text at `density` pixels per logical pixel
    float x = 0, y = 0;         // where the picture's top-left corner sits in the box
    float width = 0;            // logical size of the text as laid out
    float height = 0;
    std::vector<LinkArea> links;
};

// Where the laid-out text lies in its box and how large it is, in logical pixels from the box's
// top-left corner: what LayoutText gives, measured without rasterising.
struct TextExtent {
    float x = 0, y = 0;
    float width = 0, height = 0;
};

// The text laid out in its box and rasterised at `density` target pixels per logical pixel.
TextLayout LayoutText(const TextSettings& settings, float density);
TextExtent MeasureText(const TextSettings& settings, float density = 1);

// The width the text needs on one line (line breaks of the text itself still count), measured
// with the glyphs rasterised at `density`.
float PreferredWidth(const TextSettings& settings, float density = 1);
// The height the text needs when wrapped to the box width.
float PreferredHeight(const TextSettings& settings, float density = 1);

}  // namespace Platform::UI
