/*
 * Takes a shipped pack through the server's encryption and JSON record into the game's own level
 * model, so that tests judge texts on what a player would hold and not on the source file. The
 * locale given to JudgeTyped must be the one the level was built under, as the typed text and the
 * level's answers are both normalised by culture.
 */
#include "bundled_packs.h"

#include "level_record.h"
#include "pack_import.h"

#include "build_settings.h"
#include "rules/models/level_response.h"
#include "rules/toolkit.h"

#include <algorithm>

namespace LevelServerTests {

std::vector<std::filesystem::path> BundledPackFiles() {
    std::vector<std::filesystem::path> packs;
    // With an error_code, a folder that can't be opened gives an empty list instead of an
    // exception during test registration.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(LEVELSERVER_PACKS_DIR, error)) {
        if (entry.path().extension() == ".json") {
            packs.push_back(entry.path());
        }
    }
    // Directory order is unspecified.
    std::sort(packs.begin(), packs.end());
    return packs;
}

Vantle::Models::Locale PlayerLocale(const LevelServer::LevelPack& pack) {
    if (pack.countries.empty()) {
        return Vantle::Models::Locale(pack.lang);
    }
    return Vantle::Models::Locale(pack.lang, pack.countries.front());
}

std::vector<Vantle::Models::Level> GameLevels(const LevelServer::LevelPack& pack, const Vantle::Models::Locale& locale) {
    std::vector<Vantle::Models::Level> levels;
    for (const LevelServer::StoredLevel& stored : LevelServer::EncryptPack(pack, BuildSettings::ContentKey)) {
        levels.emplace_back(Vantle::Models::LevelResponse::FromJson(LevelServer::LevelRecordJson(stored)),
                            locale.Culture());
    }
    return levels;
}

Vantle::Controllers::AnswerMatch JudgeTyped(const Vantle::Models::Level& level, std::u16string_view typed,
                                            const Vantle::Models::Locale& locale) {
    const std::u16string guess = Vantle::Appendix::Toolkit::PreprocessString(typed, locale.Culture());
    return Vantle::Controllers::JudgeAnswer(guess, level.PreprocessAnswers(), locale, level.PreprocessAlternatives());
}

}  // namespace LevelServerTests
