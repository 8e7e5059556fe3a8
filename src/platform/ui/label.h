// A text label: font, size, colour, alignment, wrapping, extra character spacing and the rich-text
// markup of rich_text.h, drawn in its rectangle. Layout and rasterising happen again only when
// something that shows changes. With a minimum font size the text shrinks until it fits the
// rectangle (text_fit.h), as rich-text auto-size does.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace Platform::UI {

class Label : public Graphic {
public:
    const std::u16string& Text() const { return text_; }
    void SetText(std::u16string text) { text_ = std::move(text); }
    const UI::Font& GetFont() const { return font_; }
    void SetFont(UI::Font font) { font_ = std::move(font); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size > 0 ? size : 1; }
    // Shrink-to-fit: above 0 and below the font size, the text is set at the largest size from
    // the font size down to this one at which it fits the rectangle; 0 keeps the font size.
    float MinimumFontSize() const { return minimumFontSize_; }
    void SetMinimumFontSize(float size) { minimumFontSize_ = size > 0 ? size : 0; }
    HorizontalAlignment Horizontal() const { return horizontal_; }
    VerticalAlignment Vertical() const { return vertical_; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
    }
    bool WordWrapping() const { return wrap_; }
    void SetWordWrapping(bool wrap) { wrap_ = wrap; }
    // Extra advance after every character, in hundredths of an em.
    float CharacterSpacing() const { return characterSpacing_; }
    void SetCharacterSpacing(float spacing) { characterSpacing_ = spacing; }
    bool RichText() const { return richText_; }
    void SetRichText(bool rich) { richText_ = rich; }
    // The pictures that <sprite=N> and <sprite name="X"> show.
    void SetSpriteSet(std::vector<Sprite> sprites) {
        sprites_ = std::move(sprites);
        layouts_ = {};
        preferredWidth_ = {};
        preferredHeight_ = {};
        fitted_ = {};
    }

    // The width the text needs on one line.
    float PreferredWidth() override;
    // The height the text needs wrapped to the rectangle's width.
    float PreferredHeight() override;
    // Size of the text as it is laid out in the rectangle now.
    Vector2 RenderedSize();
    // The size the text is set at now: the font size, or less when it shrank to fit.
    float FittedFontSize();
    // The rectangle the laid-out text covers, in the label's local space (it may reach outside
    // the label's rectangle when the text does not fit).
    UI::Rect TextArea();
    // The id of the link under a screen point, or none.
    std::optional<std::string> FindLinkAt(Vector2 screen);

    void Draw(const DrawContext& context, float groupAlpha) override;

private:
    TextSettings Settings(bool colored) const;
    // The settings at the fitted size.
    TextSettings FittedSettings(bool colored);

    std::u16string text_;
    UI::Font font_;
    float fontSize_ = 24;
    float minimumFontSize_ = 0;
    HorizontalAlignment horizontal_ = HorizontalAlignment::Left;
    VerticalAlignment vertical_ = VerticalAlignment::Top;
    bool wrap_ = true;
    float characterSpacing_ = 0;
    bool richText_ = true;
    std::vector<Sprite> sprites_;

    // Drawing and measuring may ask at two densities (an off-screen display draws its frames at
    // the logical size and measures for its captures): a layout is kept for each.
    struct CachedLayout {
        std::optional<TextSettings> settings;
        float density = 0;
        TextLayout layout;
    };
    std::array<CachedLayout, 2> layouts_;
    const CachedLayout& LayoutFor(float density);
    // A measurement and the settings and screen density it was made for.
    struct Measured {
        std::optional<TextSettings> settings;
        float density = 0;
        float value = 0;
        // The measurement for these settings, made again only when they or the density change.
        float Of(TextSettings wanted, float (*measure)(const TextSettings&, float));
    };
    Measured preferredWidth_;
    Measured preferredHeight_;
    // The fitted size is chosen once, at the screen's density, so that every density draws the
    // text at the same size.
    struct Fitted {
        std::optional<TextSettings> settings;
        float density = 0;
        float minimum = 0;
        float size = 0;
    };
    Fitted fitted_;
};

}  // namespace Platform::UI
