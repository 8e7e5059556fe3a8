// The packs shipped in levelserver/packs, and their levels as a player's game builds them.
#pragma once

#include "level_pack.h"

#include "rules/answer_judge.h"
#include "rules/models/level.h"
#include "rules/models/locale.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace LevelServerTests {

// Sorted by file name.
std::vector<std::filesystem::path> BundledPackFiles();

// A player who gets the pack: of its language and, for a regional pack, of its first country.
Vantle::Models::Locale PlayerLocale(const LevelServer::LevelPack& pack);

// Every level of the pack as the game builds it from the server's record (the build's content
// key), normalised under the locale.
std::vector<Vantle::Models::Level> GameLevels(const LevelServer::LevelPack& pack, const Vantle::Models::Locale& locale);

// What the game makes of a text typed in the level: normalised, then judged.
Vantle::Controllers::AnswerMatch JudgeTyped(const Vantle::Models::Level& level, std::u16string_view typed,
                                            const Vantle::Models::Locale& locale);

}  // namespace LevelServerTests
