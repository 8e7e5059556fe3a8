// Reads the catalogue of promotions from the static file host and calls impression trackers.
// Requests run as routines on the main thread, stepped by the frame loop; every callback runs
// there. Several catalogue requests may be in flight at once.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/crosspromo_app.h"
#include "crosspromo/crosspromo_placement.h"
#include "platform/net/http.h"

namespace Platform {
class Component;
}

namespace Tandrel::Crosspromo::Internal::API {

class CrosspromoAPI {
public:
    using OnCatalogue = std::function<void(std::vector<CrosspromoPlacement>, std::vector<CrosspromoApp>)>;
    using OnCatalogueError = std::function<void(std::int64_t code, const std::string& message)>;
    using OnRequestSuccess = std::function<void(const Platform::Http::Request&, std::int64_t statusCode)>;
    using OnRequestError =
        std::function<void(const Platform::Http::Request&, std::int64_t statusCode, const std::string& error)>;

    static constexpr double Timeout = 30.0;
    // An impression tracker is called and forgotten; a host that never finishes answering is
    // let go after this many seconds.
    static constexpr double ImpressionTimeout = 30.0;
    static constexpr std::string_view ImpressionUserAgent =
        "Mozilla/5.0 (Linux; Android 10) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/103.0.5060.53 Mobile "
        "Safari/537.36";

    // Requests are stopped with `owner` when it is disabled or destroyed (none: with the engine).
    explicit CrosspromoAPI(const Platform::Component* owner = nullptr);

    // Folder of the catalogue files, without a trailing slash.
    std::string EndpointURL;
    // When not empty, this file of the folder is read for every app, locale and platform.
    std::string m_forceTargetFile;

    // The catalogue's address for this app, locale and platform name.
    std::string CatalogueURL(std::string_view bundleId, std::string_view lang, std::string_view country,
                             std::string_view os) const;
    // Fetches the catalogue; `onSuccess(placements, apps)` in file order, or `onError(code, message)`:
    // the transfer's status (0 when no answer came) and error text, or 500 for a body that is not a
    // catalogue.
    void GetAvailableCrosspromotions(std::string_view bundleId, std::string_view lang, std::string_view country,
                                     std::string_view os, OnCatalogue onSuccess, OnCatalogueError onError);
    // The GET behind every catalogue request: `onSuccess` after a transfer that succeeded, else
    // `onError` (connection error, HTTP error status or data-processing error).
    static Platform::Routine HandleRequest(std::string uri, OnRequestSuccess onSuccess, OnRequestError onError);
    // Sends a GET to the tracker and neither waits for nor reads the answer; nothing is reported.
    void CallImpressionTracker(std::string_view trackerURL) const;
    // "Exception: <uri>\n--\n<message>\n--\n<trace>"; this platform's failures carry no trace.
    static std::string GetErrorMessage(std::string_view uri, const std::exception& exception);

private:
    const Platform::Component* owner_;
};

}  // namespace Tandrel::Crosspromo::Internal::API
