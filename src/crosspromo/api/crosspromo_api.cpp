/*
 * Builds the address of a catalogue file, fetches it in a routine and turns the answer into
 * placements and apps. GetAvailableCrosspromotions wraps the caller's two callbacks, HandleRequest
 * makes the transfer and picks one of them, and DeliverCatalogue reads the body after a success. A
 * transfer that succeeds can therefore still end in the error callback, when its body is not a
 * catalogue. Impression tracker calls bypass this path.
 */
#include "crosspromo/api/crosspromo_api.h"

#include <fmt/format.h>

#include <utility>

#include "build_settings.h"
#include "crosspromo/api/crosspromo_responses.h"
#include "platform/core/engine.h"

namespace Tandrel::Crosspromo::Internal::API {

namespace {

using Platform::Http::Request;

// Both lists are converted in full before anything is handed over, so one unreadable promo means
// an error and no placements either.
void DeliverCatalogue(const std::string& uri, const Request& request, const CrosspromoAPI::OnCatalogue& onSuccess,
                      const CrosspromoAPI::OnCatalogueError& onError) {
    std::vector<CrosspromoPlacement> placements;
    std::vector<CrosspromoApp> apps;
    try {
        const CrosspromoListResponse list = CrosspromoListResponse::Parse(request.Body());
        placements.reserve(list.placements.size());
        for (const CrosspromoPlacementResponse& placement : list.placements) placements.push_back(placement.ToPlacement());
        apps.reserve(list.promos.size());
        for (const CrosspromoAppResponse& app : list.promos) apps.push_back(app.ToApp());
    } catch (const CatalogueFormatError& error) {
        if (onError) onError(500, CrosspromoAPI::GetErrorMessage(uri, error));
        return;
    }
    // Kept outside the try block so that a CatalogueFormatError thrown by the caller's own
    // callback is not reported as an unreadable body.
    if (onSuccess) onSuccess(std::move(placements), std::move(apps));
}

}  // namespace

CrosspromoAPI::CrosspromoAPI(const Platform::Component* owner)
    : EndpointURL(BuildSettings::CrosspromoEndpointURL), owner_(owner) {}

std::string CrosspromoAPI::CatalogueURL(std::string_view bundleId, std::string_view lang, std::string_view country,
                                        std::string_view os) const {
    // The forced name is used as it stands, so it must bring its own extension. Otherwise
    // "com.example.game", "en", "US" and "linux" give com.example.game-en-US-linux.json in the
    // folder.
    if (!m_forceTargetFile.empty()) return fmt::format("{0}/{1}", EndpointURL, m_forceTargetFile);
    return fmt::format("{0}/{1}-{2}-{3}-{4}.json", EndpointURL, bundleId, lang, country, os);
}

void CrosspromoAPI::GetAvailableCrosspromotions(std::string_view bundleId, std::string_view lang,
                                                std::string_view country, std::string_view os, OnCatalogue onSuccess,
                                                OnCatalogueError onError) {
    std::string uri = CatalogueURL(bundleId, lang, country, os);
    // The address is copied for the error message because the original is moved into HandleRequest
    // below; onError is copied because both callbacks need it.
    auto delivered = [uri, onSuccess = std::move(onSuccess), onError](const Request& request, std::int64_t) {
        DeliverCatalogue(uri, request, onSuccess, onError);
    };
    auto failed = [onError](const Request&, std::int64_t statusCode, const std::string& error) {
        if (onError) onError(statusCode, error);
    };
    Platform::Engine::Current().Routines().Start(HandleRequest(std::move(uri), std::move(delivered), std::move(failed)),
                                                 owner_);
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's locals would dangle while it waits for the answer.
Platform::Routine CrosspromoAPI::HandleRequest(std::string uri, OnRequestSuccess onSuccess,
                                               OnRequestError onError) {
    std::shared_ptr<Request> request = Request::Get(std::move(uri));
    request->SetHeader("Content-Type", "application/json");
    request->SetTimeout(Timeout);
    co_await request->Send();
    if (request->Error() == Platform::Http::ErrorKind::None) {
        if (onSuccess) onSuccess(*request, request->StatusCode());
    } else if (onError) {
        onError(*request, request->StatusCode(), request->ErrorText());
    }
}

void CrosspromoAPI::CallImpressionTracker(std::string_view trackerURL) const {
    if (trackerURL.empty()) return;
    std::shared_ptr<Request> request = Request::Get(std::string(trackerURL));
    request->SetHeader("User-Agent", ImpressionUserAgent);
    request->SetTimeout(ImpressionTimeout);
    request->Send();
}

std::string CrosspromoAPI::GetErrorMessage(std::string_view uri, const std::exception& exception) {
    return fmt::format("Exception: {0}\n--\n{1}\n--\n{2}", uri, exception.what(), "");
}

}  // namespace Tandrel::Crosspromo::Internal::API
