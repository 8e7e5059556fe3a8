/*
 * Builds the plain JSON error and bodiless responses.
 */
#include "http_message.h"

#include <nlohmann/json.hpp>

namespace LevelServer {

HttpResponse ErrorResponse(int status, std::string_view message) {
    HttpResponse response;
    response.status = status;
    response.contentType = "application/json";
    // The message may carry bytes that are not valid UTF-8; replacing them keeps dump from
    // throwing while an error is being reported.
    response.body = nlohmann::json{{"error", message}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return response;
}

HttpResponse EmptyResponse(int status) {
    HttpResponse response;
    response.status = status;
    return response;
}

}  // namespace LevelServer
