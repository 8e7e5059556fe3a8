// Runs the headless engine's frames while a loopback server answers: real sockets, no virtual
// time passing, bounded so that a test never hangs.
#pragma once

#include <functional>

#include "platform/headless_host.h"
#include "platform/http.h"

namespace ServerTests {

// Steps zero-length frames, waiting a little on the sockets between them, until `done` holds;
// false when it still does not after about four seconds.
inline bool PumpUntil(Platform::HeadlessHost& host, const std::function<bool()>& done) {
    for (int round = 0; round < 400 && !done(); ++round) {
        Platform::Http::Transport::Shared().WaitAndPoll(0.01);
        host.StepFrame(0.0);
    }
    return done();
}

}  // namespace ServerTests
