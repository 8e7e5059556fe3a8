/*
 * Holds the settings and the outcome of one HTTP request. Settings are checked as they are made
 * and are frozen once the request is sent, because the transport reads them during the transfer.
 * The transport fills in the response and calls Finish; Abort goes the other way, through the
 * transport pointer that is set while a transfer runs.
 */
#include "platform/net/http.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace Platform::Http {
namespace {

// The four-iterator form also compares lengths, so "Accept" does not match "Accept-Language". The
// casts matter because tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A line break or NUL in a header would let the text write further headers of its own.
bool IsSafeHeaderText(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos; }

// Allows the bytes 0x21 to 0x7E except the colon, which would end the name early. Spaces, control
// characters and non-ASCII bytes are refused.
bool IsHeaderName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte < 0x7F && c != ':';
    });
}

}  // namespace

Request::Request(Method method, std::string url, std::string body)
    : method_(method), url_(std::move(url)), requestBody_(std::move(body)) {}

std::shared_ptr<Request> Request::Get(std::string url) {
    // make_shared cannot reach the private constructor. The object has to live in a shared_ptr
    // because Send calls shared_from_this.
    return std::shared_ptr<Request>(new Request(Method::Get, std::move(url), {}));
}

std::shared_ptr<Request> Request::Post(std::string url, std::string body) {
    return std::shared_ptr<Request>(new Request(Method::Post, std::move(url), std::move(body)));
}

void Request::RequireNotSent() const {
    if (sent_) {
        throw std::logic_error("The request was already sent: " + url_);
    }
}

void Request::SetHeader(std::string_view name, std::string_view value) {
    RequireNotSent();
    if (!IsHeaderName(name) || !IsSafeHeaderText(value)) {
        throw std::invalid_argument("Invalid HTTP header '" + std::string(name) + "'");
    }
    const auto existing = std::find_if(headers_.begin(), headers_.end(),
                                       [&](const auto& header) { return SameName(header.first, name); });
    if (existing != headers_.end()) {
        // The name keeps the spelling it was first given; only the value changes.
        existing->second = value;
    } else {
        headers_.emplace_back(name, value);
    }
}

void Request::SetTimeout(double seconds) {
    RequireNotSent();
    // NaN and infinity are refused along with negative values; 0 passes and means no deadline.
    if (!std::isfinite(seconds) || seconds < 0.0) {
        throw std::invalid_argument("Invalid HTTP time-out: " + std::to_string(seconds));
    }
    timeoutSeconds_ = seconds;
}

void Request::SetDownloadFile(std::filesystem::path file) {
    RequireNotSent();
    downloadFile_ = std::move(file);
}

void Request::SetMaxResponseBytes(std::size_t bytes) {
    RequireNotSent();
    maxResponseBytes_ = bytes;
}

void Request::OnCompleted(std::function<void(const Request&)> callback) {
    RequireNotSent();
    // There is one callback slot: a second call replaces the first callback.
    onCompleted_ = std::move(callback);
}

void Request::Abort() {
    // A request refused at the start has no transport and is already done, so aborting it does
    // nothing.
    if (sent_ && !done_ && transport_ != nullptr) {
        transport_->Abort(*this);
    }
}

std::optional<std::string> Request::ResponseHeader(std::string_view name) const {
    // If the response repeats a header, the first one is returned.
    const auto found = std::find_if(responseHeaders_.begin(), responseHeaders_.end(),
                                    [&](const auto& header) { return SameName(header.first, name); });
    return found != responseHeaders_.end() ? std::optional<std::string>(found->second) : std::nullopt;
}

// Records the outcome without running the callback, which the transport does later from its
// finished list. Clearing the pointer ends the link to the transport.
void Request::Finish(ErrorKind error, std::string errorText) {
    done_ = true;
    error_ = error;
    errorText_ = std::move(errorText);
    transport_ = nullptr;
}

}  // namespace Platform::Http
