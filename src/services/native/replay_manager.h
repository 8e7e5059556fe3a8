// Screen-recording replays: a platform feature a desktop build does not have, so every question
// is answered no.
#pragma once

#include "framework/util/singleton.h"

namespace Korvane::NativeServices {

class ReplayManager final : public Core::Utilities::Singleton<ReplayManager> {
public:
    bool IsAvailable() const { return false; }
    bool HasReadyPreview() const { return false; }
    bool StartRecording() { return false; }
    bool StopRecording() { return false; }
    bool ShowPreview() { return false; }
    bool DiscardPreview() { return false; }
};

}  // namespace Korvane::NativeServices
