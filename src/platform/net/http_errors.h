// The error texts of failed requests, worded like the engine's web request.
#pragma once

#include <cstdint>
#include <string>

#include "platform/net/http.h"

namespace Platform::Http {

struct Failure {
    ErrorKind kind;
    std::string text;
};

// What a libcurl result code means for the request.
Failure TransferFailure(int curlCode, std::size_t maxResponseBytes);
// "HTTP/1.1 404 Not Found" for a status of 400 or more.
std::string StatusLine(std::int64_t status);
std::string OversizedResponse(std::size_t maxResponseBytes);

inline constexpr const char* RequestTimeout = "Request timeout";
inline constexpr const char* RequestAborted = "Request aborted";
inline constexpr const char* WriteFailed = "Failed to write data";
inline constexpr const char* RedirectLimitExceeded = "Redirect limit exceeded";

}  // namespace Platform::Http
