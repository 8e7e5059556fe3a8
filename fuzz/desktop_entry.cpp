// Arbitrary bytes as a desktop entry of an installed app: its keys, lists and program line read
// without failing, except that a program line may be refused with a desktop-entry error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/sdk/desktop_entry.h"

using namespace Platform::Sdk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto entry = ParseDesktopEntry(text);
    if (!entry) return 0;
    entry->IsLaunchable();
    for (const auto& [key, value] : entry->keys) entry->List(key);
    if (const auto exec = entry->Get("Exec")) {
        try {
            if (ExecArguments(*exec).empty()) __builtin_trap();
        } catch (const DesktopEntryError&) {
        }
    }
    return 0;
}
