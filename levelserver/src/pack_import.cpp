/*
 * Turns pack files into encrypted levels and hands them to the store in a single call. For each
 * file ImportPacks reads the pack, refuses a language and region already seen in this run, and
 * lets EncryptPack build the levels, each one proved by a round trip through the game's parser and
 * decryption. Packs, levels and summary gather in memory, so an error in any file is thrown before
 * ReplacePacks is reached.
 */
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
    // The two mismatch errors thrown inside this block are caught by its own handler as well, so
    // they too leave as a PackError that names the level.
    try {
        const auto record = Vantle::Models::LevelResponse::FromJson(LevelRecordJson(level));
        if (Vantle::Appendix::Toolkit::Decrypt(record.answers, hexKey) != Platform::Text::ToUtf16(level.content)) {
            throw std::runtime_error("the content does not decrypt to the answers");
        }
        // EncryptPack leaves the encrypted form empty when there are no alternatives, so there is
        // nothing to decrypt.
        if (!level.alternatives.empty() &&
            Vantle::Appendix::Toolkit::Decrypt(record.alternatives, hexKey) != Platform::Text::ToUtf16(level.alternatives)) {
            throw std::runtime_error("the alternatives do not decrypt to themselves");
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
        out.region = pack.region;
        // The rank is the position in the pack: three levels get 0, 1 and 2, and the next pack
        // starts again at 0.
        out.rank = static_cast<std::int64_t>(rank);
        out.mode = level.mode;
        out.theme = level.theme;
        out.content = level.Content();
        out.encryptedContent = EncryptContent(out.content, hexKey);
        out.alternatives = level.AlternativesContent();
        if (!out.alternatives.empty()) {
            out.encryptedAlternatives = EncryptContent(out.alternatives, hexKey);
        }
        out.prejoker = level.prejoker;
        out.preanswer = level.preanswer;
        out.stats = level.stats;
        out.indexBackground = level.indexBackground;
        // Checked once all fields are filled, since the record is built from this object; one bad
        // level abandons the whole pack.
        CheckGameReadsIt(out, hexKey);
        stored.push_back(std::move(out));
    }
    return stored;
}

std::vector<ImportedPack> ImportPacks(LevelStore& store, const std::vector<std::filesystem::path>& files,
                                      std::string_view hexKey) {
    std::vector<StoredPack> packs;
    std::vector<StoredLevel> levels;
    std::vector<ImportedPack> summary;
    for (const std::filesystem::path& file : files) {
        const LevelPack pack = ReadPackFile(file);
        const bool twice = std::any_of(packs.begin(), packs.end(), [&](const StoredPack& other) {
            return other.lang == pack.lang && other.region == pack.region;
        });
        // Both packs would replace the same levels and both would start at rank 0. "es" and
        // "es_419" differ in region, so they can be imported together.
        if (twice) {
            throw PackError(file.filename().string() + ": a second pack for " + pack.Name());
        }
        std::vector<StoredLevel> stored = EncryptPack(pack, hexKey);
        packs.push_back(StoredPack{pack.lang, pack.region, pack.countries});
        summary.push_back(ImportedPack{pack.Name(), stored.size()});
        levels.insert(levels.end(), std::make_move_iterator(stored.begin()),
                      std::make_move_iterator(stored.end()));
    }
    store.ReplacePacks(packs, levels);
    return summary;
}

}  // namespace LevelServer
