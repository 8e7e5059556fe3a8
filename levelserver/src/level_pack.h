// A level pack: the plain-text levels of one language, as authors write them. Parsing checks every
// rule a playable level needs, so that a pack is accepted whole or rejected with a message that
// points at the level and the member at fault.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace LevelServer {

class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t AnswersPerLevel = 7;

struct PackLevel {
    std::string id;
    std::string theme;
    std::string mode;                  // "normal", "predictive" or "learning"
    std::vector<std::string> answers;  // seven, in rank order; empty for a learning level
    std::vector<std::int32_t> script;  // a learning level's slot script; empty otherwise
    std::int32_t prejoker = 0;
    std::vector<std::int32_t> preanswer;
    bool stats = true;
    std::int32_t indexBackground = 0;

    // The text the game decrypts: the answers, or the script, joined with ",".
    std::string Content() const;
};

struct LevelPack {
    std::string lang;
    std::vector<PackLevel> levels;  // in rank order, rank 0 first
};

// Parses and checks a pack; `source` names it in error messages (usually the file name).
LevelPack ParsePack(std::string_view json, std::string_view source);
LevelPack ReadPackFile(const std::filesystem::path& file);

}  // namespace LevelServer
