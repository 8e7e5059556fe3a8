#include "platform/ui/input.h"

#include <algorithm>
#include <utility>

namespace Platform::UI::Input {

namespace {

FrameInput& Current() {
    static FrameInput input;
    return input;
}

// Main thread only, like the frame.
std::vector<KeyCapture*>& Captures() {
    static std::vector<KeyCapture*> captures;
    return captures;
}

}  // namespace

KeyCapture::KeyCapture(std::function<void(KeyCode)> onKey) : onKey_(std::move(onKey)) { Captures().push_back(this); }

KeyCapture::~KeyCapture() { std::erase(Captures(), this); }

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
    if (!Captures().empty()) {
        Current() = {};
        KeyCapture* capture = Captures().back();
        for (KeyCode key : input.keys) {
            // A key may end the capture (the layer closes): the keys after it are dropped.
            if (Captures().empty() || Captures().back() != capture) break;
            if (capture->onKey_) capture->onKey_(key);
        }
        return;
    }
    Current() = std::move(input);
    const FrameInput frame = Current();  // listeners may read Input while it is raised
    for (KeyCode key : frame.keys) OnKeyPressed().Invoke(key);
    if (!frame.text.empty()) OnTextTyped().Invoke(frame.text);
}

}  // namespace Platform::UI::Input
