// Importing level packs into the store: every pack is checked, encrypted with the content key and
// read back with the game's own record parser and decryption before anything is written; then
// each pack replaces the levels of that pack (its language and region) in one transaction.
#pragma once

#include "level_pack.h"
#include "level_store.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace LevelServer {

struct ImportedPack {
    std::string name;  // "en", "es_419"
    std::size_t levels = 0;
};

// The stored form of a pack's levels, ranks counted from 0 in the pack's order. PackError when the
// game could not read one of them back.
std::vector<StoredLevel> EncryptPack(const LevelPack& pack, std::string_view hexKey);

// Imports the packs; PackError when one is invalid or two are the same pack (language and region),
// DatabaseError when a level id belongs to another pack or a country to another regional pack of
// the language: in every case nothing changes.
std::vector<ImportedPack> ImportPacks(LevelStore& store, const std::vector<std::filesystem::path>& files,
                                      std::string_view hexKey);

}  // namespace LevelServer
