// Keyboard input of the current frame: keys pressed, the text typed and the platform's back key
// (Escape on a desktop). Filled by the display at the start of each frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/callback_list.h"

namespace Platform::UI::Input {

enum class KeyCode { Unknown, Back, Backspace, Enter, Space, Dash, Left, Right, Up, Down, Delete, Tab };

// Pressed during the current frame.
bool BackKeyPressed();
const std::vector<KeyCode>& KeysPressed();
// Characters typed during the current frame (UTF-16), after the keyboard layout and dead keys.
const std::u16string& TextTyped();

// Raised at the start of a frame for each key pressed and for the text typed since the last
// frame (keys first, in the order they came), for widgets that listen rather than poll.
CallbackList<KeyCode>& OnKeyPressed();
CallbackList<const std::u16string&>& OnTextTyped();

// For the display: what arrived since the previous frame becomes the current frame's input.
struct FrameInput {
    std::vector<KeyCode> keys;
    std::u16string text;
};
void BeginFrame(FrameInput input);

// Held by a layer that covers the game as a phone's full-screen activity covers the app: while one
// is held, each frame's keys go to the latest capture alone and the game sees no keys or text.
class KeyCapture {
public:
    explicit KeyCapture(std::function<void(KeyCode)> onKey);
    ~KeyCapture();
    KeyCapture(const KeyCapture&) = delete;
    KeyCapture& operator=(const KeyCapture&) = delete;

private:
    friend void BeginFrame(FrameInput input);
    std::function<void(KeyCode)> onKey_;
};

}  // namespace Platform::UI::Input
