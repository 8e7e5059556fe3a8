// Normal forms and edit distance of answers and guesses.
#include <algorithm>
#include <atomic>
#include <limits>
#include <stdexcept>
#include <vector>

#include "rules/models/locale.h"
#include "rules/toolkit.h"

namespace Vantle::Appendix {
namespace {

using Platform::Text::Culture;

// Null stands for the default culture. Being atomic, it can be read by one thread while another
// installs a source.
std::atomic<Toolkit::CultureSource> gameCultureSource{nullptr};

}  // namespace

void Toolkit::SetGameCultureSource(CultureSource source) { gameCultureSource.store(source); }

Culture Toolkit::GameCulture() {
    // Loaded once, so the pointer that is tested is the pointer that is called, even if another
    // thread changes the source in between.
    const CultureSource source = gameCultureSource.load();
    return source ? source() : Models::Locale::EnglishInvariant().Culture();
}

std::u16string Toolkit::PreprocessString(std::u16string_view text) {
    return PreprocessString(text, GameCulture());
}

std::u16string Toolkit::PreprocessString(std::u16string_view text, const Culture& culture) {
    // Each step works on the result of the one before: "É t" becomes "é t", then "e t", then "et".
    return RemoveWhitespaces(RemoveDiacritics(culture.ToLower(text)));
}

std::optional<char16_t> Toolkit::PreprocessChar(char16_t c) { return PreprocessChar(c, GameCulture()); }

std::optional<char16_t> Toolkit::PreprocessChar(char16_t c, const Culture& culture) {
    const std::u16string normal = PreprocessString(std::u16string_view(&c, 1), culture);
    // Besides white space, a lone non-spacing mark also ends up empty here, because
    // RemoveDiacritics erases it.
    if (normal.empty()) return std::nullopt;
    return normal.front();
}

std::u16string Toolkit::RemoveDiacritics(std::u16string_view text) {
    std::u16string decomposed = Platform::Text::ToNfd(text);
    // After decomposition é is e followed by U+0301, and only the second unit is an Mn mark, so
    // the base letter survives.
    std::erase_if(decomposed, [](char16_t unit) {
        return Platform::Text::CategoryOf(unit) == Platform::Text::GeneralCategory::Mn;
    });
    // Decomposition also splits characters that carry no mark, such as Hangul syllables;
    // recomposing joins them again.
    return Platform::Text::ToNfc(decomposed);
}

std::u16string Toolkit::RemoveWhitespaces(std::u16string_view text) {
    std::u16string kept;
    kept.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char16_t unit) { return !Platform::Text::IsWhiteSpace(unit); });
    return kept;
}

// Three rows of the grid suffice: a cell reads its own row, the one above and the one above that.
std::int32_t Toolkit::DamerauLevenshteinDistance(std::u16string_view string1, std::u16string_view string2) {
    const std::size_t n = string1.size();
    const std::size_t m = string2.size();
    std::vector<std::size_t> beforePrevious(m + 1);
    std::vector<std::size_t> previous(m + 1);
    std::vector<std::size_t> current(m + 1);
    // Row 0: turning an empty text into the first j units of string2 takes j insertions.
    for (std::size_t j = 0; j <= m; ++j) previous[j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t cost = string1[i - 1] == string2[j - 1] ? 0 : 1;
            // The three candidates are a deletion, an insertion, and a substitution or free match.
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            // Adjacent swap: for "ab" and "ba" the cell at i = 2, j = 2 would be 2, but
            // beforePrevious[0] + 1 makes it 1.
            if (i > 1 && j > 1 && string1[i - 1] == string2[j - 2] && string1[i - 2] == string2[j - 1]) {
                current[j] = std::min(current[j], beforePrevious[j - 2] + cost);
            }
        }
        // The two swaps move the rows up by one without copying. The oldest row becomes current,
        // and its stale values are overwritten before they are read.
        std::swap(beforePrevious, previous);
        std::swap(previous, current);
    }
    // The last finished row was swapped into previous. If string1 is empty the loop never ran, and
    // row 0 answers m.
    const std::size_t distance = previous[m];
    if (distance > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("Texts too long for an edit distance.");
    }
    return static_cast<std::int32_t>(distance);
}

}  // namespace Vantle::Appendix
