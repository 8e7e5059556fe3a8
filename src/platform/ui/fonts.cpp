/*
 * Resolves a family and weight to a font file through fontconfig. A lock covers both the table of
 * earlier answers and the query, so fontconfig is asked once for each pair of family and bold, by
 * one thread at a time.
 */
#include "platform/ui/fonts.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <mutex>

#include "platform/base/log.h"

namespace Platform::UI {

namespace {

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};

std::optional<std::filesystem::path> AskFontconfig(const Font& font) {
    // Loaded on the first query and kept for the life of the process; if loading fails, it is not
    // tried again.
    static const std::unique_ptr<FcConfig, ConfigDeleter> loaded{FcInitLoadConfigAndFonts()};
    FcConfig* config = loaded.get();
    if (config == nullptr) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must come before the match: they add the configured aliases and fill in
    // the properties left unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::optional<std::filesystem::path> file;
    FcChar8* name = nullptr;
    // The string belongs to `match`, so it is copied into the path before the pattern is
    // destroyed.
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch) {
        file = std::filesystem::path(reinterpret_cast<const char*>(name));
    }
    if (match != nullptr) FcPatternDestroy(match);
    return file;
}

}  // namespace

std::optional<std::filesystem::path> FindFontFile(const Font& font) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, bool>, std::optional<std::filesystem::path>> known;
    std::lock_guard lock(mutex);
    const auto key = std::make_pair(font.family, font.bold);
    if (auto found = known.find(key); found != known.end()) return found->second;
    auto file = AskFontconfig(font);
    if (!file) Log::Error("No font file found for " + font.family);
    // A failed search is remembered as well, so its error is logged once per font.
    known.emplace(key, file);
    return file;
}

}  // namespace Platform::UI
