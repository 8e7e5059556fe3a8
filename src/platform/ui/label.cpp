/*
 * Turns the label's state into text settings and caches what the text functions make of them.
 * Settings gathers the state, FittedSettings may lower the font size, and LayoutFor keeps the
 * rasterised result that drawing, link lookup and the rendered size share. A cached result is used
 * again only while the settings and the density compare equal, so a changed text or box is noticed
 * at the next use.
 */
#include "platform/ui/label.h"

#include <algorithm>

#include "platform/ui/screen.h"
#include "platform/ui/text_fit.h"

namespace Platform::UI {

TextSettings Label::Settings(bool colored) const {
    TextSettings settings;
    settings.text = text_;
    settings.richText = richText_;
    settings.font = font_;
    settings.size = fontSize_;
    // Untagged text is rasterised white and tinted when drawn, so colour and opacity animations
    // do not rasterise again; tagged colours are kept as written.
    settings.color = colored ? ToPixel(GetColor().WithAlpha(1)) : Pixel{255, 255, 255, 255};
    settings.characterSpacing = characterSpacing_;
    settings.horizontal = horizontal_;
    settings.vertical = vertical_;
    settings.wrap = wrap_;
    const Vector2 size = Rect().Size();
    settings.width = std::max(size.x, 0.0f);
    settings.height = std::max(size.y, 0.0f);
    // Points into this label, so settings must not be used after it is gone.
    settings.sprites = &sprites_;
    return settings;
}

TextSettings Label::FittedSettings(bool colored) {
    TextSettings settings = Settings(colored);
    // Fitting is off without a minimum, or when the minimum leaves no room below the normal size.
    if (minimumFontSize_ <= 0 || minimumFontSize_ >= settings.size) return settings;
    TextSettings key = Settings(false);  // the colour never changes the fit
    const float density = Screen::Density();
    if (!fitted_.settings || !(*fitted_.settings == key) || fitted_.density != density ||
        fitted_.minimum != minimumFontSize_) {
        // Fitting is repeated only when the settings, density or minimum differ from those
        // remembered with the size.
        fitted_.size = FitFontSize(key, minimumFontSize_, density);
        fitted_.settings = std::move(key);
        fitted_.density = density;
        fitted_.minimum = minimumFontSize_;
    }
    settings.size = fitted_.size;
    return settings;
}

const Label::CachedLayout& Label::LayoutFor(float density) {
    // Tagged colours or tinted sprites mix with the label colour only when rasterised with it.
    const bool colored = richText_ && text_.find(u'<') != std::u16string::npos;
    TextSettings settings = FittedSettings(colored);
    CachedLayout* cached = &layouts_[0];
    // Two slots let frames at density 1 and captures at 2 alternate without rasterising again.
    // Density 0 marks the second slot as unused; a density that finds neither slot overwrites the
    // first.
    if (layouts_[0].density != density && (layouts_[1].density == density || layouts_[1].density == 0)) cached = &layouts_[1];
    if (!cached->settings || !(*cached->settings == settings) || cached->density != density) {
        cached->layout = LayoutText(settings, density);
        cached->settings = std::move(settings);
        cached->density = density;
    }
    return *cached;
}

float Label::Measured::Of(TextSettings wanted, float (*measure)(const TextSettings&, float)) {
    const float screenDensity = Screen::Density();
    // Measures again only when the settings or the screen density changed since the last call.
    if (!settings || !(*settings == wanted) || density != screenDensity) {
        value = measure(wanted, screenDensity);
        settings = std::move(wanted);
        density = screenDensity;
    }
    return value;
}

float Label::PreferredWidth() {
    TextSettings settings = Settings(false);
    // The box is left out, so resizing the label does not cause a new measurement.
    settings.width = settings.height = 0;
    return preferredWidth_.Of(std::move(settings), &UI::PreferredWidth);
}

// The box stays in here, since wrapped text grows taller as the width shrinks. The size is the
// normal one, not the fitted one.
float Label::PreferredHeight() { return preferredHeight_.Of(Settings(false), &UI::PreferredHeight); }

Vector2 Label::RenderedSize() {
    const TextLayout& layout = LayoutFor(Screen::Density()).layout;
    return {layout.width, layout.height};
}

float Label::FittedFontSize() { return FittedSettings(false).size; }

UI::Rect Label::TextArea() {
    const TextExtent text = MeasureText(FittedSettings(false), Screen::Density());
    // In a box at y 10 and 100 high, text 20 from the top and 30 high starts at 10 + 100 - 20 - 30
    // = 60.
    const UI::Rect area = Rect().GetRect();
    // The extent is measured from the box's top-left corner, downwards.
    return {area.x + text.x, area.y + area.height - text.y - text.height, text.width, text.height};
}

std::optional<std::string> Label::FindLinkAt(Vector2 screen) {
    const TextLayout& layout = LayoutFor(Screen::Density()).layout;
    const UI::Rect area = Rect().GetRect();
    const Vector2 local = Rect().ScreenToLocal(screen);
    // Link areas are measured from the box's top-left corner, downwards.
    const float x = local.x - area.x;
    const float y = area.y + area.height - local.y;
    for (const LinkArea& link : layout.links) {
        // Edges count as inside, and the first matching area wins.
        if (x >= link.x && x <= link.x + link.width && y >= link.y && y <= link.y + link.height) return link.id;
    }
    return std::nullopt;
}

void Label::Draw(const DrawContext& context, float groupAlpha) {
    const CachedLayout& cached = LayoutFor(context.density);
    const TextLayout& layout = cached.layout;
    if (layout.picture.Empty()) return;
    const bool colored = cached.settings->color != Pixel{255, 255, 255, 255};
    Pixel color = DrawColor(groupAlpha);
    // The label's colour is already in the pixels, and tinting would apply it twice. Its alpha was
    // left out when rasterising, so that still comes from here.
    if (colored) color = {255, 255, 255, color.a};
    const UI::Rect area = Rect().GetRect();
    // The picture is in target pixels: 300 of them at density 2 cover 150 logical ones.
    const float width = static_cast<float>(layout.picture.Width()) / context.density;
    const float height = static_cast<float>(layout.picture.Height()) / context.density;
    const UI::Rect shown{area.x + layout.x, area.y + area.height - layout.y - height, width, height};
    DrawLocalQuad(context, shown, color, &layout.picture, {0, 0, 1, 1});
}

}  // namespace Platform::UI
