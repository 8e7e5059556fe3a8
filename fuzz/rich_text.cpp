// Arbitrary text as label markup (themes and catalogue texts carry it): every run has a size above
// 0 and at most the largest, a sprite run names a picture that can exist, and no text is made up.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/text.h"
#include "platform/ui/rich_text.h"

using namespace Platform::UI;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string markup = Platform::Text::ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
    std::size_t textUnits = 0;
    for (const RichRun& run : ParseRichText(markup, 24)) {
        if (!std::isfinite(run.size) || !(run.size > 0) || run.size > LargestRichTextSize) __builtin_trap();
        if (run.sprite && run.sprite->index < 0 && run.sprite->name.empty()) __builtin_trap();
        textUnits += run.text.size();
    }
    if (textUnits > markup.size()) __builtin_trap();
    return 0;
}
