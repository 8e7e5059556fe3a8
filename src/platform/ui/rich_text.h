// The rich-text markup that labels accept, parsed into runs of one style each.
//
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>, <color=white> ... </color>
//   <size=24>, <size=+3>, <size=-2>, <size=80%> ... </size>   (above 0; at most LargestRichTextSize)
//   <b> ... </b>
//   <link="id"> ... </link>   (also <link=id>)
//   <sprite=0>, <sprite index=0>, <sprite name="coin">, any with tint=1 (tinted with the text's colour)
//
// Closing tags end the innermost open tag of their kind. A tag that is not one of these, or whose
// value does not parse, stays in the text as written, so that a stray "<" is never lost.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/render_picture.h"

namespace Platform::UI {

// Points; a larger size tag is drawn at this size. Themes and catalogue texts carry markup, and no
// size they name may make a run without end.
inline constexpr float LargestRichTextSize = 1024;

struct InlineSprite {
    int index = -1;    // picture of the label's sprite set by position, or -1
    std::string name;  // picture of the label's sprite set by name, when index is -1
    bool tint = false; // drawn with the text's colour instead of its own
    bool operator==(const InlineSprite&) const = default;
};

struct RichRun {
    std::u16string text;            // empty for a sprite run
    float size = 0;                 // font size in points, resolved against the label's size
    std::optional<Pixel> color;     // none: the label's own colour
    bool bold = false;
    std::string link;               // id of the enclosing link, or ""
    std::optional<InlineSprite> sprite;
    bool operator==(const RichRun&) const = default;
};

// Parses `markup` for a label whose font size is `baseSize`; adjacent text of one style is one run.
std::vector<RichRun> ParseRichText(std::u16string_view markup, float baseSize);

// The text without any recognised tag (what a screen reader or a width estimate sees).
std::u16string StripRichText(std::u16string_view markup);

// Parses an HTML colour: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name such as "white".
std::optional<Pixel> ParseHtmlColor(std::string_view text);

}  // namespace Platform::UI
