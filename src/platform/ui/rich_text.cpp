/*
 * Turns label markup into runs of text that each have one style. The parse loop cuts the input at
 * each bracketed tag, reads the tag into a name, a value and attributes, and applies it to a state
 * holding the open colours, sizes, links and bold depth. Text takes the style in force when it is
 * appended, so the text before a tag must be appended before that tag is applied. A tag that
 * cannot be read or applied takes the same path as ordinary text. The HTML colour parser serves
 * the colour tag and is also open to other callers.
 */
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>

namespace Platform::UI {

namespace {

struct Tag {
    bool closing = false;
    std::string name;
    std::string value;
    std::map<std::string, std::string> attributes;
};

// Maps only A to Z, so the result does not depend on the locale. Read applies it to tag names and
// attribute keys but not to values, so link ids and sprite names keep their case.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

// Tags are ASCII; anything else inside the brackets makes the text literal.
std::optional<std::string> Narrow(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t unit : text) {
        if (unit < 0x20 || unit > 0x7E) return std::nullopt;
        out.push_back(static_cast<char>(unit));
    }
    return out;
}

class TagReader {
public:
    explicit TagReader(std::string_view text) : text_(text) {}

    // Reads an optional slash, a name, an optional "=value", then any number of key=value pairs:
    // "sprite index=3 tint=1" gives the name "sprite" and two attributes. A space before the name
    // leaves it empty, which refuses the tag.
    std::optional<Tag> Read() {
        Tag tag;
        if (Peek() == '/') {
            ++at_;
            tag.closing = true;
        }
        tag.name = Lower(Word());
        if (tag.name.empty()) return std::nullopt;
        if (Peek() == '=') {
            ++at_;
            auto value = Value();
            if (!value) return std::nullopt;
            tag.value = *value;
        }
        // Spaces are skipped before each end test, so trailing spaces end the loop instead of
        // being read as an empty key. A repeated key keeps its last value.
        while (SkipSpaces(), at_ < text_.size()) {
            std::string key = Lower(Word());
            if (key.empty() || Peek() != '=') return std::nullopt;
            ++at_;
            auto value = Value();
            if (!value) return std::nullopt;
            tag.attributes[key] = *value;
        }
        return tag;
    }

private:
    // A null character can stand for the end because Narrow has already refused control
    // characters.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void SkipSpaces() {
        while (Peek() == ' ') ++at_;
    }
    std::string Word() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != '=' && text_[at_] != ' ') ++at_;
        return std::string(text_.substr(start, at_ - start));
    }
    // A quoted value may hold spaces; an unquoted one ends at the next space and may contain "=".
    // A missing closing quote refuses the whole tag.
    std::optional<std::string> Value() {
        const char quote = Peek();
        if (quote == '"' || quote == '\'') {
            const std::size_t end = text_.find(quote, at_ + 1);
            if (end == std::string_view::npos) return std::nullopt;
            std::string value(text_.substr(at_ + 1, end - at_ - 1));
            at_ = end + 1;
            return value;
        }
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != ' ') ++at_;
        return std::string(text_.substr(start, at_ - start));
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// A finite number: "nan" and "inf" parse, but no size is made of them.
std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the last character, so leftovers such as in "12pt" refuse the number.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A size tag's value against the size in force: "+3" and "-2" add points, "80%" scales. A size
// that is not above 0 is refused, one above LargestRichTextSize is clamped to it.
std::optional<float> ResolveSize(std::string value, float current, float base) {
    if (value.empty()) return std::nullopt;
    // The length test keeps a bare "px" from being cut to an empty string, on which back() and
    // front() below would be undefined.
    if (value.size() > 2 && value.ends_with("px")) value.resize(value.size() - 2);
    std::optional<float> size;
    if (value.back() == '%') {
        // Percentages are taken of the label's base size, not of the size in force: with a base of
        // 40, "80%" gives 32 even inside a size of 20.
        const auto percent = ParseNumber(std::string_view(value).substr(0, value.size() - 1));
        if (percent) size = base * *percent / 100;
    } else {
        const bool relative = value.front() == '+' || value.front() == '-';
        // from_chars accepts a leading minus but not a plus, so only the plus is stripped. With
        // size 24 in force, "-2" parses as -2 and gives 22.
        const auto number = ParseNumber(value.front() == '+' ? std::string_view(value).substr(1) : std::string_view(value));
        if (number) size = relative ? current + *number : *number;
    }
    if (!size || !(*size > 0)) return std::nullopt;
    return std::min(*size, LargestRichTextSize);
}

// A picture's position in the sprite set: a whole decimal number from 0.
std::optional<int> ParseIndex(std::string_view text) {
    int index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error != std::errc{} || end != text.data() + text.size() || index < 0) return std::nullopt;
    return index;
}

// The style in force while parsing. The back of each vector is the innermost open tag of that
// kind, so closing one restores the value outside it; bold has no value to restore and needs only
// a depth.
struct State {
    float base = 0;
    std::vector<Pixel> colors;
    std::vector<float> sizes;
    std::vector<std::string> links;
    int bold = 0;

    float Size() const { return sizes.empty() ? base : sizes.back(); }
    RichRun Empty() const {
        RichRun run;
        run.size = Size();
        if (!colors.empty()) run.color = colors.back();
        run.bold = bold > 0;
        if (!links.empty()) run.link = links.back();
        return run;
    }
};

template <typename T>
bool PopIfOpen(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

// A direct value wins, then a non-empty name, then the index attribute. When the name is used,
// index stays -1, which tells the layout to search by name. Tint is on only for exactly "1".
std::optional<InlineSprite> ParseSprite(const Tag& tag) {
    InlineSprite sprite;
    if (!tag.value.empty()) {
        const auto index = ParseIndex(tag.value);
        if (!index) return std::nullopt;
        sprite.index = *index;
    } else if (auto name = tag.attributes.find("name"); name != tag.attributes.end() && !name->second.empty()) {
        sprite.name = name->second;
    } else if (auto attribute = tag.attributes.find("index"); attribute != tag.attributes.end()) {
        const auto index = ParseIndex(attribute->second);
        if (!index) return std::nullopt;
        sprite.index = *index;
    } else {
        return std::nullopt;
    }
    if (auto tint = tag.attributes.find("tint"); tint != tag.attributes.end()) sprite.tint = tint->second == "1";
    return sprite;
}

// Applies a tag to the state; false when it is not one the labels understand.
bool Apply(const Tag& tag, State& state, std::vector<RichRun>& runs) {
    // Each return of false comes before any change to the state or the runs, because the caller
    // then writes the tag out as text in the current style.
    if (tag.name == "color") {
        if (tag.closing) return PopIfOpen(state.colors);
        auto color = ParseHtmlColor(tag.value);
        if (!color) return false;
        state.colors.push_back(*color);
        return true;
    }
    if (tag.name == "size") {
        if (tag.closing) return PopIfOpen(state.sizes);
        auto size = ResolveSize(tag.value, state.Size(), state.base);
        if (!size) return false;
        state.sizes.push_back(*size);
        return true;
    }
    if (tag.name == "b") {
        if (!tag.value.empty()) return false;
        if (tag.closing) {
            if (state.bold == 0) return false;
            --state.bold;
        } else {
            ++state.bold;
        }
        return true;
    }
    if (tag.name == "link") {
        if (tag.closing) return PopIfOpen(state.links);
        // A link without an id is pushed too, so that its closing tag has an entry to remove and
        // does not close an outer link.
        state.links.push_back(tag.value);
        return true;
    }
    if (tag.name == "sprite" && !tag.closing) {
        auto sprite = ParseSprite(tag);
        if (!sprite) return false;
        RichRun run = state.Empty();
        run.sprite = sprite;
        runs.push_back(std::move(run));
        return true;
    }
    return false;
}

void AppendText(std::u16string_view text, const State& state, std::vector<RichRun>& runs) {
    if (text.empty()) return;
    RichRun style = state.Empty();
    // Text of the same style joins the previous run, so a refused tag does not split its
    // surroundings. A sprite run is never extended, since its text must stay empty.
    if (!runs.empty() && !runs.back().sprite) {
        RichRun& last = runs.back();
        if (last.size == style.size && last.color == style.color && last.bold == style.bold && last.link == style.link) {
            last.text += text;
            return;
        }
    }
    style.text = std::u16string(text);
    runs.push_back(std::move(style));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Pixel> ParseHtmlColor(std::string_view text) {
    static const std::map<std::string, Pixel, std::less<>> named{
        {"black", {0, 0, 0, 255}},        {"white", {255, 255, 255, 255}},   {"red", {255, 0, 0, 255}},
        {"green", {0, 255, 0, 255}},      {"blue", {0, 0, 255, 255}},        {"yellow", {255, 255, 0, 255}},
        {"orange", {255, 128, 0, 255}},   {"purple", {160, 32, 240, 255}},   {"grey", {128, 128, 128, 255}},
        {"gray", {128, 128, 128, 255}},   {"cyan", {0, 255, 255, 255}},      {"magenta", {255, 0, 255, 255}},
        {"lightblue", {173, 216, 230, 255}}};
    if (text.empty()) return std::nullopt;
    if (text.front() != '#') {
        auto found = named.find(Lower(std::string(text)));
        if (found == named.end()) return std::nullopt;
        return found->second;
    }
    const std::string_view digits = text.substr(1);
    std::array<int, 4> channels{0, 0, 0, 255};
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    const bool longForm = digits.size() == 6 || digits.size() == 8;
    // Only these four lengths pass, which keeps the loop below within the four channels. With 3 or
    // 6 digits the alpha keeps its preset 255.
    if (!shortForm && !longForm) return std::nullopt;
    const std::size_t width = shortForm ? 1 : 2;
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const int digit = HexDigit(digits[i * width + k]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        // Multiplying by 17 repeats the digit, so the short form covers the full range: "#F80"
        // gives 255, 136, 0, the same as "#FF8800".
        channels[i] = shortForm ? value * 17 : value;
    }
    return Pixel{static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                 static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3])};
}

std::vector<RichRun> ParseRichText(std::u16string_view markup, float baseSize) {
    State state;
    state.base = baseSize;
    std::vector<RichRun> runs;
    std::size_t at = 0;
    while (at < markup.size()) {
        const std::size_t open = markup.find(u'<', at);
        if (open == std::u16string_view::npos) {
            AppendText(markup.substr(at), state, runs);
            break;
        }
        AppendText(markup.substr(at, open - at), state, runs);
        const std::size_t close = markup.find(u'>', open + 1);
        if (close == std::u16string_view::npos) {
            AppendText(markup.substr(open), state, runs);
            break;
        }
        // A second "<" before the ">" means the first one was a plain character.
        const std::size_t nested = markup.find(u'<', open + 1);
        // In "1 < 2 <b>" the first bracket is at 2, the next at 6 and the ">" at 8, so "< 2 " is
        // kept as text and parsing resumes at 6. When there is no second bracket, nested is npos
        // and the test fails.
        if (nested < close) {
            AppendText(markup.substr(open, nested - open), state, runs);
            at = nested;
            continue;
        }
        auto content = Narrow(markup.substr(open + 1, close - open - 1));
        std::optional<Tag> tag;
        if (content) tag = TagReader(*content).Read();
        if (!tag || !Apply(*tag, state, runs)) AppendText(markup.substr(open, close - open + 1), state, runs);
        at = close + 1;
    }
    return runs;
}

std::u16string StripRichText(std::u16string_view markup) {
    std::u16string text;
    for (const RichRun& run : ParseRichText(markup, 1)) text += run.text;
    return text;
}

}  // namespace Platform::UI
