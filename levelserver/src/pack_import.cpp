#include "pack_import.h"

#include "content_cipher.h"
#include "level_record.h"

#include "game/models/level.h"
#include "game/models/level_response.h"
#include "platform/base/text.h"

#include <algorithm>
#include <exception>

namespace LevelServer {
namespace {

void CheckGameReadsIt(const StoredLevel& level) {
    try {
        const auto record = Vantle::Models::LevelResponse::FromJson(LevelRecordJson(level));
        const Vantle::Models::Level model(record, Platform::Text::Culture::FromName(level.lang));
        static_cast<void>(model);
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
        CheckGameReadsIt(out);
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
