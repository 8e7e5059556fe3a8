/*
 * Alternates a short wait for the network with one frame. The condition is tested before each
 * round and after the last, so one that already holds steps no frame.
 */
#include "network_frames.h"

#include "platform/net/http.h"

namespace TestSupport {

bool StepFramesUntil(Platform::HeadlessHost& host, const std::function<bool()>& done, int maxRounds,
                     VirtualTime time) {
    for (int round = 0; round < maxRounds && !done(); ++round) {
        Platform::Http::Transport::Shared().WaitAndPoll(0.01);
        if (time == VirtualTime::Passes) {
            host.StepFrame();
        } else {
            host.StepFrame(0.0);
        }
    }
    return done();
}

}  // namespace TestSupport
