#include "platform/ui/input.h"

#include <algorithm>

namespace Platform::UI::Input {

namespace {

FrameInput& Current() {
    static FrameInput input;
    return input;
}

}  // namespace

bool BackKeyPressed() {
    const auto& keys = Current().keys;
    return std::find(keys.begin(), keys.end(), KeyCode::Back) != keys.end();
}

const std::vector<KeyCode>& KeysPressed() { return Current().keys; }
const std::u16string& TextTyped() { return Current().text; }
void BeginFrame(FrameInput input) { Current() = std::move(input); }

}  // namespace Platform::UI::Input
