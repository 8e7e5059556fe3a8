/*
 * One flag holds the requests of all components, so repeated requests count once.
 */
#include "platform/ui/activity.h"

namespace Platform::UI::Activity {

namespace {
bool requested = false;
}  // namespace

void RequestNextFrame() { requested = true; }
bool FrameRequested() { return requested; }
void BeginFrame() { requested = false; }

}  // namespace Platform::UI::Activity
