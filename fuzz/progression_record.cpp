// Arbitrary bytes as the saved progression of a level: a record either reads, and then reads back
// the same from what it writes, or fails with a record error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rules/models/level_progression_record.h"

using Vantle::Models::LevelProgressionRecord;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const LevelProgressionRecord record = LevelProgressionRecord::FromJson(text);
        if (LevelProgressionRecord::FromJson(record.ToJson()) != record) __builtin_trap();
    } catch (const Vantle::Models::ProgressionRecordError&) {
    }
    return 0;
}
