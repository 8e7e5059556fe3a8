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
CallbackList<KeyCode>& OnKeyPressed() {
    static CallbackList<KeyCode> list;
    return list;
}

CallbackList<const std::u16string&>& OnTextTyped() {
    static CallbackList<const std::u16string&> list;
    return list;
}

void BeginFrame(FrameInput input) {
    Current() = std::move(input);
    const FrameInput frame = Current();  // listeners may read Input while it is raised
    for (KeyCode key : frame.keys) OnKeyPressed().Invoke(key);
    if (!frame.text.empty()) OnTextTyped().Invoke(frame.text);
}

}  // namespace Platform::UI::Input
