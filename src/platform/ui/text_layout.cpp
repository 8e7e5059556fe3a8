/*
 * Lays out label text and draws it into a picture. Text becomes runs, runs become atoms (words,
 * spaces, line breaks, sprites) measured with SDL_ttf, and atoms are gathered into lines and
 * placed in the box. Measuring and drawing share this arrangement, so at one density a measured
 * extent is the drawn one. Positions and sizes are logical pixels until drawing multiplies them by
 * the density; fonts are opened at the multiplied size and their metrics divided back. Opened
 * fonts are shared by all calls through one cache.
 */
#include "platform/ui/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/core/frame_stats.h"
#include "platform/render/surface.h"
#include "platform/ui/rich_text.h"

namespace Platform::UI {

namespace {

// White space where a line may break: the no-break spaces (before French "!" and "?", inside
// numbers) hold their neighbours together and are shaped as part of the word.
bool IsBreakingSpace(char16_t unit) {
    return Platform::Text::IsWhiteSpace(unit) && unit != u'\u00A0' && unit != u'\u2007' && unit != u'\u202F';
}

// Opened fonts by file and pixel size, open for the life of the process and closed at its end.
struct OpenFonts {
    std::mutex mutex;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    ~OpenFonts() {
        for (auto& [key, font] : fonts) {
            if (font != nullptr) TTF_CloseFont(font);
        }
    }
};

// Returns a font that the cache owns, so callers must not close it. The key is the file found, not
// the requested family, so requests that lead to one file at one pixel size share a font. Null
// means that the engine, the file or the font was not available.
TTF_Font* OpenFont(const Font& font, int pixelSize) {
    static OpenFonts cache;
    std::lock_guard lock(cache.mutex);
    auto& open = cache.fonts;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("Font engine not started: ") + TTF_GetError());
        return nullptr;
    }
    auto file = FindFontFile(font);
    if (!file) return nullptr;
    const auto key = std::make_pair(file->string(), pixelSize);
    if (auto found = open.find(key); found != open.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(key.first.c_str(), pixelSize);
    if (opened == nullptr) Log::Error("Font not opened: " + key.first + ": " + TTF_GetError());
    // A failed open is stored as null as well, so the same file and size is neither tried nor
    // logged again.
    open.emplace(key, opened);
    return opened;
}

enum class AtomKind { Word, Space, Break, Sprite };

struct Atom {
    AtomKind kind = AtomKind::Word;
    std::string utf8;
    TTF_Font* font = nullptr;
    const Sprite* sprite = nullptr;
    Pixel color;
    std::string link;
    float width = 0;   // advance, logical pixels
    float ascent = 0;  // above the baseline
    float descent = 0; // below the baseline
    float lineSkip = 0;
    float x = 0;       // set by line breaking, from the line's start
};

// One line of the block, holding indexes into the atom list rather than copies. Breaking fills in
// the width and the vertical metrics; Arrange sets x and top once the size of the whole block is
// known.
struct Line {
    std::vector<std::size_t> atoms;
    float width = 0;
    float ascent = 0;
    float descent = 0;
    float lineSkip = 0;
    float x = 0;
    float top = 0;
    // The tallest ascent and the deepest descent may come from different atoms, so their sum can
    // pass every line skip: an ascent of 40 and a descent of 12 need 52 even when lineSkip is 50.
    float Height() const { return std::max(lineSkip, ascent + descent); }
};

struct Metrics {
    float ascent = 0, descent = 0, lineSkip = 0;
};

// SDL_ttf gives the descent as a negative number; it is negated here so that ascent + descent is a
// height. Without a font all metrics are 0.
Metrics MetricsOf(TTF_Font* font, float density) {
    if (font == nullptr) return {};
    return {static_cast<float>(TTF_FontAscent(font)) / density, static_cast<float>(-TTF_FontDescent(font)) / density,
            static_cast<float>(TTF_FontLineSkip(font)) / density};
}

// Glyphs larger than this are drawn at this size: a runaway size tag must not take gigabytes.
constexpr float LargestPixelSize = 1024;

// The result is at least 1, whatever the size. Size 16 at density 1.5 opens a 24-pixel font.
int PixelSize(float size, float density) {
    return static_cast<int>(std::lround(std::clamp(size * density, 1.0f, LargestPixelSize)));
}

// An index outside the set finds nothing and does not fall back to the name. The result points
// into the settings' sprite set, so that set must stay unchanged while the atoms are in use.
const Sprite* FindSprite(const TextSettings& settings, const InlineSprite& wanted) {
    if (settings.sprites == nullptr) return nullptr;
    const auto& set = *settings.sprites;
    if (wanted.index >= 0) {
        return static_cast<std::size_t>(wanted.index) < set.size() ? &set[static_cast<std::size_t>(wanted.index)] : nullptr;
    }
    auto found = std::find_if(set.begin(), set.end(), [&](const Sprite& s) { return s.name == wanted.name; });
    return found == set.end() ? nullptr : &*found;
}

// Splits the runs into measured atoms in reading order. It keeps a reference to the settings,
// which must outlive it, and Build moves the atoms out, so a builder serves for one call.
class AtomBuilder {
public:
    AtomBuilder(const TextSettings& settings, float density) : settings_(settings), density_(density) {}

    std::vector<Atom> Build() {
        std::vector<RichRun> runs;
        if (settings_.richText) {
            runs = ParseRichText(settings_.text, settings_.size);
        } else {
            runs.push_back(RichRun{settings_.text, settings_.size, std::nullopt, false, {}, std::nullopt});
        }
        for (const RichRun& run : runs) AddRun(run);
        return std::move(atoms_);
    }

private:
    void AddRun(const RichRun& run) {
        TTF_Font* font = OpenFont(Font{settings_.font.family, settings_.font.bold || run.bold}, PixelSize(run.size, density_));
        const Metrics metrics = MetricsOf(font, density_);
        Atom style;
        style.font = font;
        style.color = run.color.value_or(settings_.color);
        style.link = run.link;
        style.ascent = metrics.ascent;
        style.descent = metrics.descent;
        style.lineSkip = metrics.lineSkip;
        // Character spacing is in hundredths of the run's own font size: a value of 5 at size 40
        // adds 2 logical pixels after each atom.
        const float spacing = settings_.characterSpacing * run.size / 100;
        if (run.sprite) {
            AddSprite(style, run, spacing);
            return;
        }
        const std::u16string& text = run.text;
        std::size_t at = 0;
        while (at < text.size()) {
            const char16_t unit = text[at];
            if (unit == u'\n') {
                Push(style, AtomKind::Break, u"", 0);
                ++at;
                continue;
            }
            if (unit == u'\r') {
                ++at;
                continue;
            }
            const bool space = IsBreakingSpace(unit);
            std::size_t end = at + 1;
            if (end < text.size() && unit >= 0xD800 && unit <= 0xDBFF) ++end;  // keep surrogate pairs whole
            // Extra spacing places each character on its own; otherwise a word is shaped as one.
            if (!space && spacing == 0) {
                while (end < text.size() && text[end] != u'\n' && !IsBreakingSpace(text[end])) {
                    ++end;
                }
            }
            // Each breaking space becomes an atom of its own, so line breaking can drop spaces one
            // by one at a line's end or start.
            Push(style, space ? AtomKind::Space : AtomKind::Word, std::u16string_view(text).substr(at, end - at), spacing);
            at = end;
        }
    }

    void AddSprite(Atom style, const RichRun& run, float spacing) {
        const Sprite* sprite = FindSprite(settings_, *run.sprite);
        // A sprite that is not found takes no room at all. Refusing empty ones also keeps the
        // rectangle's width and height above 0 for the divisions here and in LayoutText.
        if (sprite == nullptr || sprite->Empty()) return;
        style.kind = AtomKind::Sprite;
        style.sprite = sprite;
        // Image multiplies the picture by the atom's colour, and white leaves it unchanged.
        if (!run.sprite->tint) style.color = Pixel{255, 255, 255, 255};
        const float height = run.size;
        style.width = height * static_cast<float>(sprite->rect.width) / static_cast<float>(sprite->rect.height) + spacing;
        // Sits on the baseline and reaches up to the font's ascent.
        style.ascent = std::max(style.ascent, height * 0.8f);
        atoms_.push_back(std::move(style));
    }

    void Push(Atom style, AtomKind kind, std::u16string_view text, float spacing) {
        style.kind = kind;
        style.utf8 = Platform::Text::ToUtf8(text);
        // Breaks have nothing to measure, and without a font the width stays 0, which Text matches
        // by drawing nothing. The measured pixels are divided by the density before the spacing,
        // already logical, is added.
        if (kind != AtomKind::Break && style.font != nullptr) {
            int w = 0;
            int h = 0;
            TTF_SizeUTF8(style.font, style.utf8.c_str(), &w, &h);
            FrameStats::Count(FrameStats::Counter::TextRunsShaped);
            style.width = static_cast<float>(w) / density_ + spacing;
        }
        atoms_.push_back(std::move(style));
    }

    const TextSettings& settings_;
    float density_;
    std::vector<Atom> atoms_;
};

// Fills lines greedily: an atom joins the current line unless wrapping is on and it would pass the
// box width. There is at least one line, even for no atoms. The atoms stay in place and get only
// their x, which counts from the start of their line.
std::vector<Line> BreakLines(std::vector<Atom>& atoms, const TextSettings& settings, float density) {
    const Metrics base = MetricsOf(OpenFont(settings.font, PixelSize(settings.size, density)), density);
    const bool wrap = settings.wrap && settings.width > 0;
    std::vector<Line> lines(1);
    bool wrapped = false;
    auto finish = [&](bool byWrap) {
        Line& line = lines.back();
        // Trailing spaces leave the line and its width, so they do not shift centred or
        // right-aligned text.
        while (!line.atoms.empty() && atoms[line.atoms.back()].kind == AtomKind::Space) {
            line.width -= atoms[line.atoms.back()].width;
            line.atoms.pop_back();
        }
        lines.emplace_back();
        wrapped = byWrap;
    };
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        Atom& atom = atoms[i];
        if (atom.kind == AtomKind::Break) {
            finish(false);
            continue;
        }
        // Spaces that follow a wrap are dropped, while those after a written line break stay as
        // indentation. A dropped atom is in no line, so it is not drawn.
        if (atom.kind == AtomKind::Space && wrapped && lines.back().atoms.empty()) continue;
        // Spaces never cause a wrap; they may run past the edge. An atom on an empty line is
        // placed even when it is too wide, because atoms are not split. The small tolerance
        // absorbs rounding in the summed widths.
        if (atom.kind != AtomKind::Space && wrap && !lines.back().atoms.empty() &&
            lines.back().width + atom.width > settings.width + 0.01f) {
            // Pieces with no space between them (a word split by a tag, or spaced characters)
            // move to the next line together.
            std::vector<std::size_t>& current = lines.back().atoms;
            // Walks back to just after the last space. In a box of 100 with a word of 40, a space
            // of 10 and a piece of 40, a glued piece of 30 would reach 120. The walk stops at 2,
            // so the first line keeps the word and loses its space, ending at 40; the next line
            // takes both pieces and ends at 70.
            std::size_t glued = current.size();
            while (glued > 0 && atoms[current[glued - 1]].kind != AtomKind::Space) --glued;
            // This must be a copy made before finish, which appends to the lines and may move
            // them, leaving the reference to the current list invalid.
            std::vector<std::size_t> carried(current.begin() + static_cast<std::ptrdiff_t>(glued), current.end());
            if (glued > 0) {
                for (std::size_t index : carried) lines.back().width -= atoms[index].width;
                current.resize(glued);
            } else {
                // With no space on the line, everything on it is one glued piece. Moving it all
                // would leave an empty line, so the break falls right before the new atom.
                carried.clear();
            }
            finish(true);
            for (std::size_t index : carried) {
                atoms[index].x = lines.back().width;
                lines.back().width += atoms[index].width;
                lines.back().atoms.push_back(index);
            }
        }
        Line& line = lines.back();
        atom.x = line.width;
        line.width += atom.width;
        line.atoms.push_back(i);
    }
    // Starting from the label's own font gives empty lines a height, and a smaller run does not
    // make its line lower than the others.
    for (Line& line : lines) {
        line.ascent = base.ascent;
        line.descent = base.descent;
        line.lineSkip = base.lineSkip;
        for (std::size_t index : line.atoms) {
            line.ascent = std::max(line.ascent, atoms[index].ascent);
            line.descent = std::max(line.descent, atoms[index].descent);
            line.lineSkip = std::max(line.lineSkip, atoms[index].lineSkip);
        }
    }
    return lines;
}

struct Block {
    std::vector<Atom> atoms;
    std::vector<Line> lines;
    float left = 0, top = 0, width = 0, height = 0;
};

// Builds the atoms and lines, then places the lines in the box. A box side of 0 or less takes the
// size of the text itself.
Block Arrange(const TextSettings& settings, float density) {
    Block block;
    block.atoms = AtomBuilder(settings, density).Build();
    block.lines = BreakLines(block.atoms, settings, density);
    const float gap = settings.lineSpacing * settings.size / 100;
    float widest = 0;
    float total = 0;
    for (const Line& line : block.lines) {
        widest = std::max(widest, line.width);
        total += line.Height();
    }
    // Gaps lie only between lines: three lines have two. BreakLines returns at least one line, so
    // the subtraction cannot wrap around.
    total += gap * static_cast<float>(block.lines.size() - 1);
    const float boxWidth = settings.width > 0 ? settings.width : widest;
    const float boxHeight = settings.height > 0 ? settings.height : total;
    float top = 0;
    // When the text is taller than its box, top becomes negative here, so the overflow is shared
    // between both ends; bottom alignment sends it all above the box.
    if (settings.vertical == VerticalAlignment::Middle) top = (boxHeight - total) / 2;
    if (settings.vertical == VerticalAlignment::Bottom) top = boxHeight - total;
    block.top = top;
    block.height = total;
    // The bounds start reversed so that the loop can narrow them to the text's real edges. In a
    // box of 200, one centred line of 120 gets x 40, so left is 40, right 160 and the block 120
    // wide.
    float left = boxWidth;
    float right = 0;
    float y = top;
    for (Line& line : block.lines) {
        if (settings.horizontal == HorizontalAlignment::Center) line.x = (boxWidth - line.width) / 2;
        if (settings.horizontal == HorizontalAlignment::Right) line.x = boxWidth - line.width;
        line.top = y;
        y += line.Height() + gap;
        left = std::min(left, line.x);
        right = std::max(right, line.x + line.width);
    }
    block.left = std::min(left, right);
    block.width = std::max(right - left, 0.0f);
    return block;
}

// Straight-alpha "over" of one source pixel onto the buffer.
void Blend(std::vector<std::uint8_t>& rgba, int width, int height, int x, int y, Pixel source) {
    // Pixels outside the buffer are skipped, so callers may draw past its edges. A source alpha of
    // 0 must stop here, because over an empty pixel it would make outA 0, the divisor below.
    if (x < 0 || y < 0 || x >= width || y >= height || source.a == 0) return;
    std::uint8_t* d = rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    const float sa = static_cast<float>(source.a) / 255;
    const float da = static_cast<float>(d[3]) / 255;
    // Half-transparent white (alpha 128) over opaque black gives an alpha of 1 and channels of
    // 128. Over an empty pixel the source colour is kept as it is and only its alpha carries the
    // coverage.
    const float outA = sa + da * (1 - sa);
    auto channel = [&](std::uint8_t s, std::uint8_t dst) {
        return static_cast<std::uint8_t>(std::lround((static_cast<float>(s) * sa + static_cast<float>(dst) * da * (1 - sa)) / outA));
    };
    d[0] = channel(source.r, d[0]);
    d[1] = channel(source.g, d[1]);
    d[2] = channel(source.b, d[2]);
    d[3] = static_cast<std::uint8_t>(std::lround(outA * 255));
}

// Multiplies two channels as fractions of 255, rounded to nearest. 255 leaves the other value
// exactly as it was, and 0 gives 0.
std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

class Rasteriser {
public:
    Rasteriser(int width, int height) : width_(width), height_(height),
        rgba_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

    void Text(const Atom& atom, int x, int baseline) {
        if (atom.font == nullptr || atom.utf8.empty()) return;
        // Glyphs are rendered opaque and the text's own alpha is multiplied in per pixel below: an
        // edge of 128 in a text of alpha 128 ends at 64.
        const SDL_Color color{atom.color.r, atom.color.g, atom.color.b, 255};
        Sdl::SurfacePtr rendered{TTF_RenderUTF8_Blended(atom.font, atom.utf8.c_str(), color)};
        FrameStats::Count(FrameStats::Counter::TextRunsShaped);
        if (!rendered) return;
        const Picture glyphs = Sdl::ToPicture(*rendered);
        // The rendered surface has its baseline one font ascent below its top, so atoms of
        // different sizes line up on the same baseline.
        const int top = baseline - TTF_FontAscent(atom.font);
        for (int gy = 0; gy < glyphs.Height(); ++gy) {
            for (int gx = 0; gx < glyphs.Width(); ++gx) {
                Pixel p = glyphs.At(gx, gy);
                p.a = Multiply(p.a, atom.color.a);
                Blend(rgba_, width_, height_, x + gx, top + gy, p);
            }
        }
    }

    void Image(const Atom& atom, int x, int baseline, int pixelWidth, int pixelHeight) {
        const Sprite& sprite = *atom.sprite;
        const int top = baseline - pixelHeight;
        // Only the part that lands in the picture is sampled.
        const int firstRow = std::max(0, -top);
        const int lastRow = std::min(pixelHeight, height_ - top);
        const int firstColumn = std::max(0, -x);
        const int lastColumn = std::min(pixelWidth, width_ - x);
        for (int py = firstRow; py < lastRow; ++py) {
            for (int px = firstColumn; px < lastColumn; ++px) {
                // Takes the nearest source pixel. Since px stays below pixelWidth, the result
                // stays inside the rectangle: a 16-pixel sprite drawn 32 wide reads column 15 at
                // px 31.
                const int sx = sprite.rect.x + px * sprite.rect.width / std::max(pixelWidth, 1);
                const int sy = sprite.rect.y + py * sprite.rect.height / std::max(pixelHeight, 1);
                Pixel p = sprite.picture.At(sx, sy);
                p = {Multiply(p.r, atom.color.r), Multiply(p.g, atom.color.g), Multiply(p.b, atom.color.b),
                     Multiply(p.a, atom.color.a)};
                Blend(rgba_, width_, height_, x + px, top + py, p);
            }
        }
    }

    Picture Finish() {
        Picture picture;
        picture.Assign(width_, height_, std::move(rgba_));
        return picture;
    }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace

TextLayout LayoutText(const TextSettings& settings, float density) {
    density = density > 0 ? density : 1;
    Block block = Arrange(settings, density);
    TextLayout layout;
    layout.x = block.left;
    layout.y = block.top;
    layout.width = block.width;
    layout.height = block.height;
    // Text beyond this many pixels is cut off rather than given unbounded memory.
    constexpr float LargestPicture = 4096;
    // The two extra pixels leave room for atoms whose positions are rounded to whole pixels.
    const int pixelWidth = static_cast<int>(std::min(std::ceil(block.width * density) + 2, LargestPicture));
    const int pixelHeight = static_cast<int>(std::min(std::ceil(block.height * density) + 2, LargestPicture));
    // The extent is already filled in, so an empty text still reports its line height; it only has
    // no picture and no links.
    if (block.width <= 0 || block.height <= 0 || block.atoms.empty()) return layout;
    Rasteriser raster(pixelWidth, pixelHeight);
    for (const Line& line : block.lines) {
        const float baseline = line.top + line.ascent;
        for (std::size_t index : line.atoms) {
            const Atom& atom = block.atoms[index];
            // The picture begins at the block's corner, not the box's, so block.left and block.top
            // are subtracted here. The layout's x and y tell the caller where to put it back.
            const float x = line.x + atom.x - block.left;
            const int px = static_cast<int>(std::lround(x * density));
            const int pb = static_cast<int>(std::lround((baseline - block.top) * density));
            if (atom.kind == AtomKind::Word) raster.Text(atom, px, pb);
            if (atom.kind == AtomKind::Sprite) {
                const float spriteHeight = atom.width * static_cast<float>(atom.sprite->rect.height) /
                                           static_cast<float>(atom.sprite->rect.width);
                raster.Image(atom, px, pb, static_cast<int>(std::lround(atom.width * density)),
                             static_cast<int>(std::lround(std::min(spriteHeight, atom.ascent + atom.descent) * density)));
            }
            if (!atom.link.empty()) {
                auto& links = layout.links;
                // Atoms of one link that touch on one line share a rectangle, spaces included:
                // pieces at 0 to 40, 40 to 50 and 50 to 90 give one of width 90. A link that wraps
                // gets a rectangle for each line. These are in box coordinates, unlike the
                // picture.
                const bool extend = !links.empty() && links.back().id == atom.link &&
                                    links.back().y == line.top && links.back().x + links.back().width >= line.x + atom.x - 0.01f;
                if (extend) {
                    links.back().width = line.x + atom.x + atom.width - links.back().x;
                } else {
                    links.push_back({atom.link, line.x + atom.x, line.top, atom.width, line.Height()});
                }
            }
        }
    }
    layout.picture = raster.Finish();
    return layout;
}

TextExtent MeasureText(const TextSettings& settings, float density) {
    const Block block = Arrange(settings, density > 0 ? density : 1);
    return {block.left, block.top, block.width, block.height};
}

// Without wrapping only written line breaks count, so this is the width of the longest such line.
// The box width is cleared so that it cannot influence the arrangement.
float PreferredWidth(const TextSettings& settings, float density) {
    TextSettings oneLine = settings;
    oneLine.wrap = false;
    oneLine.width = 0;
    return Arrange(oneLine, density > 0 ? density : 1).width;
}

// The settings' width still decides where lines wrap, so it must be set before asking. Their
// height does not change the result.
float PreferredHeight(const TextSettings& settings, float density) {
    return Arrange(settings, density > 0 ? density : 1).height;
}

}  // namespace Platform::UI
