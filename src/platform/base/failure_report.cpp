/*
 * Rethrows a captured exception to read its what() text and logs one error naming the place;
 * anything outside std::exception is logged as unknown.
 */
#include "platform/base/failure_report.h"

#include <string>

#include "platform/base/log.h"

namespace Platform {

void ReportFailure(std::string_view where, std::exception_ptr failure) {
    std::string message = "Unhandled exception in ";
    message += where;
    try {
        // The pointer must not be null: rethrowing a null one is undefined behaviour.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        message += ": ";
        message += error.what();
    } catch (...) {
        message += ": unknown exception";
    }
    Log::Error(message);
}

}  // namespace Platform
