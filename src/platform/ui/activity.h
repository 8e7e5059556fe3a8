// Lets components that animate by themselves (particles, trails, video) keep the frames coming
// while the desktop loop would otherwise sleep until the next event.
#pragma once

namespace Platform::UI::Activity {

// Asks for another frame right after this one.
void RequestNextFrame();
// A frame was asked for during the current (or last finished) frame.
bool FrameRequested();
// Forgets the requests at the start of a frame (the display does this).
void BeginFrame();

}  // namespace Platform::UI::Activity
