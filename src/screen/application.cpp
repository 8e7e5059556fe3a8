/*
 * Keeps one process-wide handler in a function-local static, empty from its first use, which Quit
 * runs synchronously on the calling thread after logging.
 */
#include "screen/application.h"

#include <utility>

#include "platform/base/log.h"

namespace Vantle::Application {

namespace {

std::function<void()>& QuitHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

void SetQuitHandler(std::function<void()> handler) { QuitHandler() = std::move(handler); }

void Quit() {
    Platform::Log::Info("Quit requested");
    if (QuitHandler()) QuitHandler()();
}

}  // namespace Vantle::Application
