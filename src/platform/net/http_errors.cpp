/*
 * Turns a libcurl result code or an HTTP status into the failure kind and text that a request ends
 * with. The code keeps no state: TransferFailure sorts codes into connection errors and
 * data-processing errors, while StatusLine words the protocol errors from a table of reason
 * phrases. FinishTransfer in the transport calls both once a transfer is over. The size-limit text
 * has its own function because the transport's count of body bytes reports it as well as libcurl's
 * size check.
 */
#include "platform/net/http_errors.h"

#include <curl/curl.h>

#include <string_view>

namespace Platform::Http {
namespace {

// A status missing from the table gives an empty view, which StatusLine reads as "no phrase". The
// views point at string literals, so they outlive the call.
std::string_view ReasonPhrase(std::int64_t status) {
    switch (status) {
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 407: return "Proxy Authentication Required";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 412: return "Precondition Failed";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 416: return "Range Not Satisfiable";
    case 417: return "Expectation Failed";
    case 422: return "Unprocessable Entity";
    case 425: return "Too Early";
    case 426: return "Upgrade Required";
    case 428: return "Precondition Required";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 451: return "Unavailable For Legal Reasons";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 505: return "HTTP Version Not Supported";
    case 511: return "Network Authentication Required";
    default: return {};
    }
}

Failure Connection(std::string_view text) { return {ErrorKind::ConnectionError, std::string(text)}; }

}  // namespace

std::string OversizedResponse(std::size_t maxResponseBytes) {
    return "Response exceeds the size limit of " + std::to_string(maxResponseBytes) + " bytes";
}

// 404 gives "HTTP/1.1 404 Not Found"; 418 is not in the table and gives "HTTP/1.1 418" without a
// trailing space. The version is fixed text, whatever protocol the server spoke.
std::string StatusLine(std::int64_t status) {
    const std::string_view reason = ReasonPhrase(status);
    std::string line = "HTTP/1.1 " + std::to_string(status);
    if (!reason.empty()) {
        line.append(" ").append(reason);
    }
    return line;
}

// The code arrives as a plain int so that the header needs no curl include.
Failure TransferFailure(int curlCode, std::size_t maxResponseBytes) {
    switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_COULDNT_CONNECT: return Connection("Cannot connect to destination host");
    case CURLE_COULDNT_RESOLVE_HOST: return Connection("Cannot resolve destination host");
    case CURLE_COULDNT_RESOLVE_PROXY: return Connection("Cannot resolve proxy");
    case CURLE_OPERATION_TIMEDOUT: return Connection(RequestTimeout);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return Connection("Unable to complete SSL connection");
    case CURLE_TOO_MANY_REDIRECTS: return Connection(RedirectLimitExceeded);
    case CURLE_GOT_NOTHING: return Connection("Received no data in response");
    case CURLE_SEND_ERROR: return Connection("Failed to transmit data");
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return Connection("Failed to receive data");
    case CURLE_UNSUPPORTED_PROTOCOL: return Connection("Unsupported protocol");
    case CURLE_URL_MALFORMAT: return Connection("Malformed URL");
    // libcurl reports this when the body callback takes fewer bytes than it was given. OnBodyBytes
    // records its own failure first, and FinishTransfer prefers that one.
    case CURLE_WRITE_ERROR: return {ErrorKind::DataProcessingError, WriteFailed};
    case CURLE_FILESIZE_EXCEEDED: return {ErrorKind::DataProcessingError, OversizedResponse(maxResponseBytes)};
    // Codes without wording of their own count as connection errors.
    default: return Connection(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
    }
}

}  // namespace Platform::Http
