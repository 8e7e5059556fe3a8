#include "network_frames.h"

#include "platform/http.h"

namespace TestSupport {

bool StepFramesUntil(Platform::HeadlessHost& host, const std::function<bool()>& done, int maxRounds) {
    for (int round = 0; round < maxRounds && !done(); ++round) {
        Platform::Http::Transport::Shared().WaitAndPoll(0.01);
        host.StepFrame();
    }
    return done();
}

}  // namespace TestSupport
