// Font files found through fontconfig by family and weight. The default family is DejaVu Sans,
// which covers Latin with every accent, Turkish and Cyrillic.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::UI {

inline constexpr std::string_view DefaultFontFamily = "DejaVu Sans";

struct Font {
    std::string family{DefaultFontFamily};
    bool bold = false;
    bool operator==(const Font&) const = default;
};

// The file fontconfig chooses for the font (its nearest match when the family is not installed);
// none when fontconfig knows no scalable font at all. Answers are remembered per font.
std::optional<std::filesystem::path> FindFontFile(const Font& font);

}  // namespace Platform::UI
