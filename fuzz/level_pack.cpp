// Arbitrary bytes as a level pack: it is accepted whole, with levels the game can play, or
// rejected with a pack error, nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "level_pack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const LevelServer::LevelPack pack = LevelServer::ParsePack(text, "fuzz.json");
        for (const LevelServer::PackLevel& level : pack.levels) {
            if (level.mode != "learning" && level.answers.size() != LevelServer::AnswersPerLevel) __builtin_trap();
            level.Content();
        }
    } catch (const LevelServer::PackError&) {
    }
    return 0;
}
