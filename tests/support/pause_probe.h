// A component that writes "app:paused" and "app:resumed" into a journal, as the app goes to the
// background and back (a full-screen ad pauses the app as a phone would).
#pragma once

#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace TestSupport {

class PauseProbe final : public Platform::Component {
public:
    explicit PauseProbe(std::vector<std::string>& journal) : journal_(journal) {}

protected:
    void OnApplicationPause(bool paused) override { journal_.push_back(paused ? "app:paused" : "app:resumed"); }

private:
    std::vector<std::string>& journal_;
};

}  // namespace TestSupport
