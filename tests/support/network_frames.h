// Runs headless frames while real servers on this machine answer: tests whose engine code awaits
// HTTP requests to a LoopbackServer (or the level server) step frames with this instead of
// HeadlessHost::RunUntil, which steps virtual frames faster than any socket can answer.
#pragma once

#include <functional>

#include "platform/host/headless_host.h"

namespace TestSupport {

// Whether the stepped frames move the virtual clock on: tests that time the engine's clock
// themselves (a request time-out) wait for the network with frames of no length.
enum class VirtualTime { Passes, Stands };

// Each round waits up to 10 ms of real time for the shared HTTP transport's sockets, then steps
// one frame. True once `done` holds; false after `maxRounds` rounds without it.
bool StepFramesUntil(Platform::HeadlessHost& host, const std::function<bool()>& done, int maxRounds = 500,
                     VirtualTime time = VirtualTime::Passes);

}  // namespace TestSupport
