#include "platform/core/engine.h"
#include "platform/net/http.h"

#include <chrono>
#include <mutex>

namespace Platform::Http {
namespace {

// Outside any engine (tools, early start-up) time-outs follow the steady clock.
double EngineOrSteadySeconds() {
    if (const Engine* engine = Engine::CurrentOrNull()) {
        return engine->Now().unscaledTime;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct SharedTransport {
    std::mutex mutex;
    std::unique_ptr<Transport> transport;
};

SharedTransport& TheSharedTransport() {
    static SharedTransport shared;
    return shared;
}

// The engine the shared transport polls in, and a token that lives exactly as long as that
// engine's hook: an engine destroyed (and maybe another built at its address) expires it.
struct Attachment {
    const Engine* engine = nullptr;
    std::weak_ptr<void> hookAlive;
};

Attachment& TheAttachment() {
    static Attachment attachment;
    return attachment;
}

}  // namespace

Transport& Transport::Shared() {
    SharedTransport& shared = TheSharedTransport();
    std::lock_guard lock(shared.mutex);
    if (!shared.transport) {
        shared.transport = std::make_unique<Transport>(&EngineOrSteadySeconds);
    }
    return *shared.transport;
}

void Transport::Install(std::unique_ptr<Transport> transport) {
    SharedTransport& shared = TheSharedTransport();
    std::lock_guard lock(shared.mutex);
    shared.transport = std::move(transport);
}

WaitForRequest Request::Send() {
    Transport::Shared().Start(shared_from_this());
    if (Engine* engine = Engine::CurrentOrNull()) {
        AttachToEngine(*engine);
    }
    return WaitForRequest(shared_from_this());
}

bool WaitForRequest::IsReadyAtOnce(const FrameTime&) { return !request_ || request_->IsDone(); }
bool WaitForRequest::IsReady(const FrameTime&) { return !request_ || request_->IsDone(); }

void AttachToEngine(Engine& engine) {
    Attachment& attachment = TheAttachment();
    if (attachment.engine == &engine && !attachment.hookAlive.expired()) {
        return;
    }
    auto alive = std::make_shared<int>(0);
    attachment.engine = &engine;
    attachment.hookAlive = alive;
    // The hooks name the shared transport anew each time, so Install never leaves them dangling.
    engine.AddFrameHook([alive] { Transport::Shared().Poll(); },
                        [alive] { return Transport::Shared().InFlight() > 0; });
}

}  // namespace Platform::Http
