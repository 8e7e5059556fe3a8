// Which URLs a request may reach: http and https only, plain http only to this machine.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Http {

struct CheckedUrl {
    std::string url;   // normalised absolute form
    std::string host;  // as it will be connected to, "[::1]" for an IPv6 literal
    bool secure = false;
};

// The URL when the rules allow it; otherwise the connection error text that refuses it
// ("Malformed URL", "Unsupported protocol", "Insecure connection not allowed").
struct UrlVerdict {
    std::optional<CheckedUrl> allowed;
    std::string refusal;
};

UrlVerdict CheckUrl(std::string_view url);
// The target of a redirect's Location, resolved against the URL that answered, then checked.
UrlVerdict CheckRedirect(std::string_view from, std::string_view location);
// 127.0.0.0/8, ::1 and localhost.
bool IsLoopbackHost(std::string_view host);

}  // namespace Platform::Http
