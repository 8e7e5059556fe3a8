#include "pack_import.h"

#include "content_cipher.h"
#include "level_record.h"

#include "rules/models/level_response.h"
#include "rules/toolkit.h"
#include "platform/base/text.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace LevelServer {
namespace {

// Reads the record back as the game does, with the game's own parser and decryption, so that a
// level the game would refuse is never stored.
void CheckGameReadsIt(const StoredLevel& level, std::string_view hexKey) {
    try {
        const auto record = Vantle::Models::LevelResponse::FromJson(LevelRecordJson(level));
        if (Vantle::Appendix::Toolkit::Decrypt(record.answers, hexKey) != Platform::Text::ToUtf16(level.content)) {
            throw std::runtime_error("the content does not decrypt to the answers");
        }
    } catch (const std::exception& error) {
        throw PackError("level " + level.id + ": the game cannot read it back: " + error.what());
    }
}

}  // namespace

std::vector<StoredLevel> EncryptPack(const LevelPack& pack, std::string_view hexKey) {
    std::vector<StoredLevel> stored;
    stored.reserve(pack.levels.size());
    for (std::size_t rank = 0; rank < pack.levels.size(); ++rank) {
        const PackLevel& level = pack.levels[rank];
        StoredLevel out;
        out.id = level.id;
        out.lang = pack.lang;
        out.rank = static_cast<std::int64_t>(rank);
        out.mode = level.mode;
        out.theme = level.theme;
        out.content = level.Content();
        out.encryptedContent = EncryptContent(out.content, hexKey);
        out.prejoker = level.prejoker;
        out.preanswer = level.preanswer;
        out.stats = level.stats;
        out.indexBackground = level.indexBackground;
        CheckGameReadsIt(out, hexKey);
        stored.push_back(std::move(out));
    }
    return stored;
}

std::vector<ImportedLanguage> ImportPacks(LevelStore& store,
                                          const std::vector<std::filesystem::path>& files,
                                          std::string_view hexKey) {
    std::vector<std::string> languages;
    std::vector<StoredLevel> levels;
    std::vector<ImportedLanguage> summary;
    for (const std::filesystem::path& file : files) {
        const LevelPack pack = ReadPackFile(file);
        if (std::find(languages.begin(), languages.end(), pack.lang) != languages.end()) {
            throw PackError(file.filename().string() + ": a second pack for the language " +
                            pack.lang);
        }
        std::vector<StoredLevel> stored = EncryptPack(pack, hexKey);
        languages.push_back(pack.lang);
        summary.push_back(ImportedLanguage{pack.lang, stored.size()});
        levels.insert(levels.end(), std::make_move_iterator(stored.begin()),
                      std::make_move_iterator(stored.end()));
    }
    store.ReplaceLanguages(languages, levels);
    return summary;
}

}  // namespace LevelServer
