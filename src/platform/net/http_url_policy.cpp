/*
 * Decides whether a request may go to a URL, leaving all parsing to libcurl so that the rules see
 * the same scheme and host that curl reads. CheckUrl and CheckRedirect each create a curl URL
 * handle and pass it to ParseInto, which loads the text, and then to Verdict, which applies the
 * rules to the parsed parts. The result holds either the normalised URL or a refusal text. Curl's
 * handle and strings are held by owners that free them on every return.
 */
#include "platform/net/http_url_policy.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace Platform::Http {
namespace {

constexpr std::string_view MalformedUrl = "Malformed URL";
constexpr std::string_view UnsupportedProtocol = "Unsupported protocol";
constexpr std::string_view InsecureConnection = "Insecure connection not allowed";

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

struct CurlTextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* raw = nullptr;
    // A part that the URL lacks is reported by curl as an error code, so a missing part and a
    // failed read both come back as nullopt.
    if (curl_url_get(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<char, CurlTextDeleter> owned(raw);
    return std::string(raw);
}

std::string Lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

bool IsLoopbackIpv4(std::string_view host) {
    int octets = 0;
    int firstOctet = -1;
    std::size_t position = 0;
    while (position <= host.size()) {
        const std::size_t end = std::min(host.find('.', position), host.size());
        const std::string_view octet = host.substr(position, end - position);
        if (octet.empty() || octet.size() > 3 ||
            !std::all_of(octet.begin(), octet.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        // At most three digits get this far, so stoi can neither throw nor overflow.
        const int value = std::stoi(std::string(octet));
        if (value > 255) return false;
        if (octets == 0) firstOctet = value;
        ++octets;
        position = end + 1;
    }
    return octets == 4 && firstOctet == 127;
}

UrlVerdict Refused(std::string_view text) { return UrlVerdict{std::nullopt, std::string(text)}; }

UrlVerdict Verdict(CURLU* parsed) {
    const std::optional<std::string> scheme = Part(parsed, CURLUPART_SCHEME);
    const std::optional<std::string> host = Part(parsed, CURLUPART_HOST);
    const std::optional<std::string> url = Part(parsed, CURLUPART_URL);
    if (!scheme || !url) {
        return Refused(MalformedUrl);
    }
    const std::string lowered = Lowered(*scheme);
    if (lowered != "http" && lowered != "https") {
        return Refused(UnsupportedProtocol);
    }
    // Checked after the scheme, so that a forbidden scheme without a host is still refused as an
    // unsupported protocol.
    if (!host || host->empty()) {
        return Refused(MalformedUrl);
    }
    const bool secure = lowered == "https";
    if (!secure && !IsLoopbackHost(*host)) {
        return Refused(InsecureConnection);
    }
    return UrlVerdict{CheckedUrl{*url, *host, secure}, {}};
}

UrlVerdict ParseInto(CURLU* parsed, std::string_view text) {
    // c_str() would end at an embedded NUL, and curl would then judge a shorter URL than the
    // caller passed.
    if (text.find('\0') != std::string_view::npos) {
        return Refused(MalformedUrl);
    }
    // Any scheme parses here, so that a known but forbidden one reads "Unsupported protocol".
    const CURLUcode code = curl_url_set(parsed, CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (code != CURLUE_OK) {
        return Refused(MalformedUrl);
    }
    return Verdict(parsed);
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
    const std::string lowered = Lowered(host);
    return lowered == "localhost" || lowered == "[::1]" || lowered == "::1" || IsLoopbackIpv4(lowered);
}

UrlVerdict CheckUrl(std::string_view url) {
    const UrlHandle parsed(curl_url());
    if (!parsed) return Refused(MalformedUrl);
    return ParseInto(parsed.get(), url);
}

// The handle is first loaded with the answering URL, which must pass the rules itself. With a path
// of /a/b, a location of "c" resolves to /a/c, and the result is checked like a fresh URL.
UrlVerdict CheckRedirect(std::string_view from, std::string_view location) {
    const UrlHandle parsed(curl_url());
    if (!parsed || !ParseInto(parsed.get(), from).allowed) {
        return Refused(MalformedUrl);
    }
    // Setting a relative reference on a parsed URL resolves it against that URL.
    return ParseInto(parsed.get(), location);
}

}  // namespace Platform::Http
