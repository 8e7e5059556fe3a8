// A level pack: the plain-text levels of one language, or of one language in one region (served
// to the players of that region's countries), as authors write them. Parsing checks every rule a
// playable level needs, so that a pack is accepted whole or rejected with a message that points at
// the level and the member at fault.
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
inline constexpr std::size_t MaxAlternativesPerAnswer = 32;

struct PackLevel {
    std::string id;
    std::string theme;
    std::string mode;                  // "normal", "predictive" or "learning"
    std::vector<std::string> answers;  // seven, in rank order; empty for a learning level
    // One list per answer; no lists at all when no answer has an alternative.
    std::vector<std::vector<std::string>> alternatives;
    std::vector<std::int32_t> script;  // a learning level's slot script; empty otherwise
    std::int32_t prejoker = 0;
    std::vector<std::int32_t> preanswer;
    bool stats = true;
    std::int32_t indexBackground = 0;

    // The text the game decrypts: the answers, or the script, joined with ",".
    std::string Content() const;
    // The alternatives as the game decrypts them, or "" when the level has none.
    std::string AlternativesContent() const;
};

struct LevelPack {
    std::string lang;
    std::string region;                  // "419", "PT"...; empty for the language's plain pack
    std::vector<std::string> countries;  // upper case; a regional pack's only
    std::vector<PackLevel> levels;       // in rank order, rank 0 first

    // "es" or "es_419": the pack's file name without ".json", and the prefix of its default ids.
    std::string Name() const;
};

// Parses and checks a pack; `source` names it in error messages (usually the file name).
LevelPack ParsePack(std::string_view json, std::string_view source);
LevelPack ReadPackFile(const std::filesystem::path& file);

}  // namespace LevelServer
