// Importing level packs into the store: every pack is checked, encrypted with the content key and
// read back with the game's own record parser and decryption before anything is written; then
// each pack replaces its language's levels in one transaction.
#pragma once

#include "level_pack.h"
#include "level_store.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace LevelServer {

struct ImportedLanguage {
    std::string lang;
    std::size_t levels = 0;
};

// The stored form of a pack's levels, ranks counted from 0 in the pack's order. PackError when the
// game could not read one of them back.
std::vector<StoredLevel> EncryptPack(const LevelPack& pack, std::string_view hexKey);

// Imports the packs; PackError when one is invalid or two share a language, DatabaseError when a
// level id belongs to another language already stored: in both cases nothing changes.
std::vector<ImportedLanguage> ImportPacks(LevelStore& store,
                                          const std::vector<std::filesystem::path>& files,
                                          std::string_view hexKey);

}  // namespace LevelServer
