/*
 * Drives HTTP transfers on libcurl's multi interface, without threads. Start checks the URL,
 * builds a Transfer and adds its easy handle to the group; Poll moves the transfers on, settles
 * those that ended, expires late ones and then runs callbacks. A request leaves through Complete,
 * or straight from Start when it cannot begin, and either way waits in finished_ for its callback.
 * Redirects are followed here rather than by libcurl, so that each target passes the URL rules
 * before it is contacted. The Transfer receives headers and body through static callbacks and
 * notes its own failures, which take precedence over libcurl's code.
 */
#include "platform/net/http.h"

#include "build_settings.h"
#include "platform/base/log.h"
#include "platform/base/failure_report.h"
#include "platform/net/http_part_file.h"
#include "platform/net/http_errors.h"
#include "platform/net/http_url_policy.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Platform::Http {
namespace {

// Restart counts before it compares, so ten redirects are followed and the eleventh fails.
constexpr int MaxRedirects = 10;

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// The static runs the global start-up once, even with several threads. A failed result is kept, so
// later calls throw too.
void InitialiseCurlOnce() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) {
        throw std::runtime_error(std::string("libcurl cannot start: ") + curl_easy_strerror(initialised));
    }
}

std::string Lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// The result is a view into the caller's text, valid as long as that text is.
std::string_view Trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Other 3xx codes, such as 304, count as final responses and end the request without an error.
bool IsRedirectStatus(std::int64_t status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Headers that carry the caller's credentials go to the host they were meant for only.
bool IsCredential(std::string_view name) {
    const std::string lowered = Lowered(name);
    return lowered == "authorization" || lowered == "cookie" || lowered == "proxy-authorization";
}

// The caller owns the list and must keep it as long as the easy handle may use it, since libcurl
// does not copy it.
curl_slist* HeaderList(const std::vector<std::pair<std::string, std::string>>& headers, bool withCredentials) {
    // Without "Expect:" libcurl would hold larger bodies back waiting for "100 Continue".
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : headers) {
        if (!withCredentials && IsCredential(name)) continue;
        // "Name;" is libcurl's way of sending a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        list = curl_slist_append(list, line.c_str());
    }
    return list;
}

}  // namespace

struct Transport::Multi {
    CURLM* handle = curl_multi_init();
    ~Multi() { curl_multi_cleanup(handle); }
};

// One running request with its easy handle and the response so far. libcurl holds this object's
// address as private and callback data, so it must not move; the transport therefore keeps it
// behind a unique_ptr.
struct Transport::Transfer {
    std::shared_ptr<Request> request;
    std::unique_ptr<CURL, EasyDeleter> easy{curl_easy_init()};
    std::unique_ptr<curl_slist, HeaderListDeleter> headerList;
    CheckedUrl target;
    // Lower-case host of the first URL, against which Aim decides whether credentials may be sent.
    std::string originalHost;
    bool sendsBody = false;
    int redirects = 0;
    // Infinity means no time-out: the clock never reaches it.
    double deadline = std::numeric_limits<double>::infinity();

    // The response being received; reset by a redirect.
    std::int64_t status = 0;
    std::optional<std::string> location;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Counted apart from `body`, which stays empty when the bytes go to a file.
    std::size_t received = 0;
    std::optional<PartFile> file;
    // Set by the response code when it stops a transfer itself; libcurl would report no more than
    // a general write error.
    std::optional<Failure> failure;

    // Both parts are needed: a 302 without a Location header is treated as a final response.
    bool IsRedirecting() const { return IsRedirectStatus(status) && location.has_value(); }

    void ResetResponse() {
        status = 0;
        location.reset();
        headers.clear();
        body.clear();
        received = 0;
        // The partial file must be emptied too, or the next response would be written after the
        // old bytes. A failure here is picked up by Restart after FollowTo.
        if (file && !file->Truncate()) {
            failure = Failure{ErrorKind::DataProcessingError, WriteFailed};
        }
    }

    // libcurl passes one header line at a time, status lines and the closing blank line included.
    void OnHeaderLine(std::string_view line) {
        line = Trimmed(line);
        if (line.starts_with("HTTP/")) {
            // A new response begins (an interim "100 Continue" comes before the real one).
            headers.clear();
            location.reset();
            const std::size_t space = line.find(' ');
            status = 0;
            // "HTTP/1.1 404 Not Found" has its space at index 8, so digits are read from 9: 4, 40,
            // 404. Reading stops at the first non-digit or once the value reaches 1000, which
            // rules out overflow. Without a space the status stays 0.
            for (std::size_t i = space == std::string_view::npos ? line.size() : space + 1;
                 i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) != 0 && status < 1000; ++i) {
                status = status * 10 + (line[i] - '0');
            }
            return;
        }
        const std::size_t colon = line.find(':');
        // Drops lines that are not "name: value", such as the blank line that ends the headers.
        if (colon == std::string_view::npos) return;
        // Names are stored in lower case, which is also what makes the "location" test below work.
        std::string name = Lowered(Trimmed(line.substr(0, colon)));
        std::string value(Trimmed(line.substr(colon + 1)));
        if (name == "location") location = value;
        headers.emplace_back(std::move(name), std::move(value));
    }

    // False stops the transfer; `failure` says why.
    bool OnBodyBytes(const char* data, std::size_t size) {
        // The body of a redirect is thrown away and does not count towards the size limit.
        if (IsRedirecting()) return true;
        // Subtracting avoids the overflow that `received + size` could have, and `received` never
        // passes the limit, so the difference cannot wrap. With a limit of 100 and 90 received, 10
        // more bytes pass and 11 fail.
        if (size > request->MaxResponseBytes() - received) {
            failure = Failure{ErrorKind::DataProcessingError, OversizedResponse(request->MaxResponseBytes())};
            return false;
        }
        received += size;
        if (!file) {
            body.append(data, size);
            return true;
        }
        if (!file->Write(std::string_view(data, size))) {
            failure = Failure{ErrorKind::DataProcessingError, WriteFailed};
            return false;
        }
        return true;
    }

    static std::size_t HeaderCallback(char* data, std::size_t size, std::size_t count, void* self) {
        static_cast<Transfer*>(self)->OnHeaderLine(std::string_view(data, size * count));
        // Reporting every byte as consumed keeps libcurl going; a smaller number would end the
        // transfer.
        return size * count;
    }

    static std::size_t BodyCallback(char* data, std::size_t size, std::size_t count, void* self) {
        // Returning 0 for a non-empty block makes libcurl stop with a write error; FinishTransfer
        // then finds the reason in `failure`.
        return static_cast<Transfer*>(self)->OnBodyBytes(data, size * count) ? size * count : 0;
    }

    // Points the handle at a URL, for the first request and for each redirect. The handle must not
    // be in the multi group at that time, since the header list it used is freed here.
    void Aim(const CheckedUrl& url) {
        target = url;
        CURL* handle = easy.get();
        curl_easy_setopt(handle, CURLOPT_URL, target.url.c_str());
        // Plain http only ever goes to this machine, never through a proxy.
        curl_easy_setopt(handle, CURLOPT_NOPROXY, target.secure ? nullptr : "*");
        // The list is built anew from the request's headers each time: a redirect to another host
        // leaves the credentials out, and one back to the first host includes them again.
        headerList.reset(HeaderList(request->Headers(), Lowered(target.host) == originalHost));
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList.get());
    }

    void Configure() {
        CURL* handle = easy.get();
        // Lets Poll find the Transfer again from the easy handle in a finished message.
        curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
        // Keeps libcurl from using signals, which would affect the whole process.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // With this off, a redirect ends the transfer normally and FinishTransfer hands it to
        // Restart.
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        // libcurl copies string options, so the temporary string may go after the call.
        curl_easy_setopt(handle, CURLOPT_USERAGENT,
                         (std::string(BuildSettings::AppIdentifier) + "/" + std::string(BuildSettings::AppVersion)).c_str());
        // Lets libcurl refuse a response whose announced length is too large; OnBodyBytes counts
        // the bytes for those without a length. The minimum keeps a huge size_t from turning
        // negative in the cast.
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(std::min<std::size_t>(request->MaxResponseBytes(),
                                                                       std::numeric_limits<curl_off_t>::max())));
        curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &Transfer::HeaderCallback);
        curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::BodyCallback);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        sendsBody = request->GetMethod() == Method::Post;
        if (sendsBody) {
            const std::string& content = request->RequestBody();
            curl_easy_setopt(handle, CURLOPT_POST, 1L);
            // The size has to be set before the body is copied: libcurl then copies that many
            // bytes, where it would otherwise stop at the first NUL.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(content.size()));
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, content.c_str());
        }
        // Must come before Aim, which would otherwise compare with an empty host and leave the
        // credentials out of the first request.
        originalHost = Lowered(target.host);
        Aim(target);
    }

    // After a redirect: 303, and 301 or 302 answering a POST, continue as a GET without body.
    void FollowTo(const CheckedUrl& url) {
        // A POST answered with 302 goes on as a GET, while 307 and 308 repeat the POST with its
        // body. The status has to be read before ResetResponse clears it.
        if (sendsBody && (status == 303 || status == 301 || status == 302)) {
            curl_easy_setopt(easy.get(), CURLOPT_HTTPGET, 1L);
            sendsBody = false;
        }
        ResetResponse();
        Aim(url);
    }
};

Transport::Transport(Clock clock) : clock_(std::move(clock)) {
    // libcurl's global start-up has to come before the multi handle is created.
    InitialiseCurlOnce();
    multi_ = std::make_unique<Multi>();
    if (multi_->handle == nullptr) {
        throw std::runtime_error("libcurl cannot create a transfer group");
    }
}

Transport::~Transport() {
    // Callbacks are dropped unrun: one that holds its own request would otherwise keep it alive.
    for (const auto& transfer : transfers_) {
        // Easy handles leave the group before they are cleaned up, which happens when the
        // transfers are cleared below.
        curl_multi_remove_handle(multi_->handle, transfer->easy.get());
        transfer->request->Finish(ErrorKind::ConnectionError, RequestAborted);
        transfer->request->onCompleted_ = nullptr;
    }
    for (const auto& request : finished_) {
        request->onCompleted_ = nullptr;
    }
    transfers_.clear();
}

// Finished requests count until their callbacks have been taken up, so the engine hook that asks
// for this number still sees work after the last transfer ends.
std::size_t Transport::InFlight() const { return transfers_.size() + finished_.size(); }

// Failures found here are queued in finished_ as well, so a callback runs from a later Poll and
// not inside Start.
void Transport::Start(const std::shared_ptr<Request>& request) {
    if (!request) {
        throw std::invalid_argument("No request to start");
    }
    request->RequireNotSent();
    // Set before the URL check, so a refused request cannot be changed or sent again either.
    request->sent_ = true;
    const UrlVerdict verdict = CheckUrl(request->Url());
    if (!verdict.allowed) {
        request->Finish(ErrorKind::ConnectionError, verdict.refusal);
        finished_.push_back(request);
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->target = *verdict.allowed;
    if (!transfer->easy) {
        request->Finish(ErrorKind::ConnectionError, "Failed to initialize");
        finished_.push_back(request);
        return;
    }
    if (request->DownloadFile()) {
        transfer->file.reset();
        if (std::optional<PartFile> file = PartFile::Open(*request->DownloadFile())) {
            // PartFile has no move assignment, so it is built in place.
            transfer->file.emplace(std::move(*file));
        } else {
            request->Finish(ErrorKind::DataProcessingError, WriteFailed);
            finished_.push_back(request);
            return;
        }
    }
    transfer->Configure();
    if (request->Timeout() > 0.0) {
        // Started at 100 with a time-out of 30, the request expires at 130. Redirects leave the
        // deadline alone, so it covers the whole chain.
        transfer->deadline = clock_() + request->Timeout();
    }
    request->transport_ = this;
    curl_multi_add_handle(multi_->handle, transfer->easy.get());
    // The vector may move its pointers as it grows; the Transfer they point to keeps its address.
    transfers_.push_back(std::move(transfer));
}

// The order matters: ended transfers are settled before time-outs are checked, so one that
// completes in this poll is not reported as late, and callbacks come last, when the transfer list
// is no longer being worked on.
void Transport::Poll() {
    int running = 0;
    curl_multi_perform(multi_->handle, &running);
    // Messages die with their handle: gather them all before acting on any.
    std::vector<std::pair<CURL*, CURLcode>> done;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_->handle, &queued)) {
        if (message->msg == CURLMSG_DONE) {
            done.emplace_back(message->easy_handle, message->data.result);
        }
    }
    for (const auto& [easy, code] : done) {
        void* owner = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
        if (owner != nullptr) {
            // This may destroy the Transfer. The remaining entries belong to other handles, whose
            // transfers are still in place.
            FinishTransfer(*static_cast<Transfer*>(owner), code);
        }
    }
    ExpireTimeouts();
    RunCallbacks();
}

void Transport::WaitAndPoll(double maxWaitSeconds) {
    // Does not wait while a finished request has yet to get its callback, as that would only delay
    // it.
    if (!transfers_.empty() && finished_.empty() && maxWaitSeconds > 0.0) {
        const double milliseconds = std::min(maxWaitSeconds * 1000.0, 60000.0);
        // Rounded up so that a short wait stays a wait: 0.0004 seconds is 0.4 ms and becomes 1 ms
        // rather than 0. One call waits a minute at most.
        curl_multi_poll(multi_->handle, nullptr, 0, static_cast<int>(std::ceil(milliseconds)), nullptr);
    }
    Poll();
}

// Decides how an ended transfer goes on, from the most specific reason to the least: its own
// recorded failure, libcurl's code, a redirect, then the status. Complete destroys the transfer,
// so nothing may touch it afterwards.
void Transport::FinishTransfer(Transfer& transfer, int curlCode) {
    if (transfer.failure) {
        Complete(transfer, transfer.failure->kind, transfer.failure->text);
        return;
    }
    if (curlCode != CURLE_OK) {
        Failure failure = TransferFailure(curlCode, transfer.request->MaxResponseBytes());
        Complete(transfer, failure.kind, std::move(failure.text));
        return;
    }
    if (transfer.IsRedirecting()) {
        Restart(transfer, *transfer.location);
        return;
    }
    long status = 0;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    transfer.status = status;
    // The error body stays readable through the request if it was kept in memory; one streamed to
    // a file goes with the uncommitted partial file.
    if (status >= 400) {
        Complete(transfer, ErrorKind::ProtocolError, StatusLine(status));
    } else if (transfer.file && !transfer.file->Commit()) {
        Complete(transfer, ErrorKind::DataProcessingError, WriteFailed);
    } else {
        Complete(transfer, ErrorKind::None, {});
    }
}

void Transport::Restart(Transfer& transfer, const std::string& location) {
    if (++transfer.redirects > MaxRedirects) {
        Complete(transfer, ErrorKind::ConnectionError, RedirectLimitExceeded);
        return;
    }
    const UrlVerdict verdict = CheckRedirect(transfer.target.url, location);
    if (!verdict.allowed) {
        Complete(transfer, ErrorKind::ConnectionError, verdict.refusal);
        return;
    }
    // The handle has to leave the group before its options change; adding it again is what starts
    // the next request.
    curl_multi_remove_handle(multi_->handle, transfer.easy.get());
    transfer.FollowTo(*verdict.allowed);
    if (transfer.failure) {
        Complete(transfer, transfer.failure->kind, transfer.failure->text);
        return;
    }
    curl_multi_add_handle(multi_->handle, transfer.easy.get());
}

// Moves the response into the request and queues it for its callback. `transfer` is destroyed on
// the way, so callers must not use it after this returns.
void Transport::Complete(Transfer& transfer, ErrorKind error, std::string errorText) {
    curl_multi_remove_handle(multi_->handle, transfer.easy.get());
    // A copy, not a reference: the transfer may hold the last other pointer to the request.
    const std::shared_ptr<Request> request = transfer.request;
    // Still 0 when the transfer ended before any status line arrived.
    request->statusCode_ = transfer.status;
    request->body_ = std::move(transfer.body);
    request->responseHeaders_ = std::move(transfer.headers);
    request->Finish(error, std::move(errorText));
    // An uncommitted download file is removed with its transfer.
    std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& entry) { return entry.get() == &transfer; });
    finished_.push_back(request);
}

void Transport::Abort(Request& request) {
    const auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                    [&](const auto& transfer) { return transfer->request.get() == &request; });
    // An aborted request still gets its callback, in the next round of RunCallbacks.
    if (found != transfers_.end()) {
        Complete(**found, ErrorKind::ConnectionError, RequestAborted);
    }
}

void Transport::ExpireTimeouts() {
    const double now = clock_();
    // Collected first because Complete erases from transfers_, which would invalidate the loop
    // above.
    std::vector<Transfer*> expired;
    for (const auto& transfer : transfers_) {
        if (now >= transfer->deadline) expired.push_back(transfer.get());
    }
    for (Transfer* transfer : expired) {
        Complete(*transfer, ErrorKind::ConnectionError, RequestTimeout);
    }
}

void Transport::RunCallbacks() {
    // Callbacks may start new requests; those report in a later poll.
    std::vector<std::shared_ptr<Request>> finished;
    // Emptying the member first lets callbacks add to finished_, through Start or Abort, without
    // disturbing this loop.
    finished.swap(finished_);
    for (const std::shared_ptr<Request>& request : finished) {
        // Released after the call, so a callback holding its own request leaves no cycle.
        std::function<void(const Request&)> callback = std::move(request->onCompleted_);
        // A moved-from std::function may still hold something, so the slot is cleared explicitly.
        request->onCompleted_ = nullptr;
        if (callback) {
            RunGuarded("an HTTP completion callback", [&] { callback(*request); });
        }
    }
}

}  // namespace Platform::Http
