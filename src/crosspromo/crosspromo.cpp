/*
 * Runs the service from catalogue to display. Setup subscribes to the media events and asks for
 * the catalogue; HandleAPIResponse stores the answer, marks the service initialized and announces
 * it, and until then requests are refused. A request selects apps, records them as the current
 * selection of their type and passes them to the media loader. Show then filters that same
 * selection and counts what remains, using the placement the request wrote into each app. At most
 * one selection is kept per type, so a new request replaces the previous one.
 */
#include "crosspromo/crosspromo.h"

#include <algorithm>
#include <cctype>

#include "build_settings.h"
#include "platform/base/log.h"
#include "platform/sdk/native_bridge.h"

namespace Tandrel::Crosspromo {

using Platform::Log::Warning;

Crosspromo& Crosspromo::Instance() {
    if (Crosspromo* registered = _sharedInstance.Get()) return *registered;
    // An object may already exist without being registered, since registration happens in Awake;
    // looking for it first avoids creating a second service.
    if (Crosspromo* found = Platform::FindObjectOfType<Crosspromo>(true)) return *found;
    return *Platform::GameObject::Create("Crosspromo")->AddComponent<Crosspromo>();
}

// Passing this as the owner stops catalogue requests with the component, so their callbacks, which
// capture this, do not run on a destroyed service.
Crosspromo::Crosspromo() : _api(this) {}

Crosspromo::~Crosspromo() = default;

void Crosspromo::Awake() {
    // The first object to wake stays registered. A later one removes itself and returns before it
    // can take over the registration or be kept across scenes.
    if (Crosspromo* registered = _sharedInstance.Get(); registered != nullptr && registered != this) {
        Platform::Destroy(this);
        return;
    }
    _sharedInstance = this;
    Platform::DontDestroyOnLoad(&GetGameObject());
}

void Crosspromo::OnDestroy() {
    // The check matters for duplicates: one that Awake rejected must not clear the registration of
    // the service still in use.
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

std::string Crosspromo::PlatformFileName() {
    std::string name = Platform::Sdk::NativeBridge::Shared().PlatformName();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return name;
}

Internal::Media::CrosspromoMediaLoader& Crosspromo::MediaLoader() {
    // An existing loader is returned as it is, so requests use the one whose events Setup
    // subscribed to.
    if (!_mediaLoader) _mediaLoader = std::make_unique<Internal::Media::CrosspromoMediaLoader>(std::filesystem::path(), this);
    return *_mediaLoader;
}

void Crosspromo::Setup(const std::string& lang, const std::string& country) {
    // A second call while the first answer is awaited would subscribe the media events twice.
    if (_initialized || _setupStarted) {
        Warning("Crosspromo module as already been initialized");
        return;
    }
    // Set before the request goes out, because _initialized turns true only with the answer. A
    // failed answer resets neither flag, so calling Setup again is still refused.
    _setupStarted = true;
    // Creates the empty list that RequestCrosspromo appends to; without it, _selectedPromotions
    // would hold no value to dereference there.
    _selectedPromotions.emplace();
    Internal::Media::CrosspromoMediaLoader& loader = MediaLoader();
    // The loader belongs to this service and goes with it, so its events need no unsubscribing.
    loader.OnIconCached.Subscribe([this](const std::string& id, const std::string& path) { OnIconCached(id, path); });
    loader.OnVideoCached.Subscribe([this](const std::string& id, const std::string& path) { OnVideoCached(id, path); });
    loader.OnIconLoadError.Subscribe([this](const std::string& id, const std::string& error) { OnIconLoadError(id, error); });
    loader.OnVideoLoadError.Subscribe([this](const std::string& id, const std::string& error) { OnVideoLoadError(id, error); });
    _api.GetAvailableCrosspromotions(
        BuildSettings::AppIdentifier, lang, country, PlatformFileName(),
        [this](std::vector<CrosspromoPlacement> placements, std::vector<CrosspromoApp> apps) {
            // The 200 is what HandleAPIResponse takes as the sign of a catalogue that was read; it
            // is set here and not copied from the transfer.
            HandleAPIResponse(std::move(placements), std::move(apps), 200, {});
        },
        [this](std::int64_t code, const std::string& message) { HandleAPIResponse({}, {}, code, message); });
}

void Crosspromo::HandleAPIResponse(std::vector<CrosspromoPlacement> placements, std::vector<CrosspromoApp> apps,
                                   std::int64_t errorCode, const std::string& errorMessage) {
    _availablePlacements.clear();
    _availableCrosspromotions.clear();
    const bool answered = errorCode == 200;
    if (answered) {
        _availablePlacements = std::move(placements);
        for (CrosspromoApp& app : apps) _availableCrosspromotions.push_back(std::make_shared<CrosspromoApp>(std::move(app)));
    } else {
        Warning("Crosspromo init error : [" + std::to_string(errorCode) + "] " + errorMessage);
    }
    RefreshInstallationStates();
    _catalogueRead = answered;
    // Set after a failure too. Requests then pass the initialization check but find no placement,
    // and end with the unknown placement warning.
    _initialized = true;
    // Without an answer the catalogue is unknown, not empty: the day's reset of the display
    // counts, the pending install and the media all wait for a start that reads it.
    if (answered) {
        ResetDisplayLimits();
        std::vector<CrosspromoApp> keep;
        keep.reserve(_availableCrosspromotions.size());
        for (const std::shared_ptr<CrosspromoApp>& app : _availableCrosspromotions) keep.push_back(*app);
        MediaLoader().PurgeMediaCacheFolder(keep);
    }
    // Invoked last, when the lists, installation states and flags are in place, so a listener may
    // request a promotion straight away.
    OnCrosspromoReady.Invoke();
}

void Crosspromo::RefreshInstallationStates() { _detector.AreAppsInstalled(_availableCrosspromotions); }

void Crosspromo::ResetDisplayLimits() {
    // Works from the stored placements, so it must run after HandleAPIResponse has filled them.
    // Each placement has two rolls, told apart by the same kind of flag that Show passes as the
    // app's installed state, and both are cleared.
    if (!_storage.ShouldResetDisplayLimit()) return;
    for (const CrosspromoPlacement& placement : _availablePlacements) {
        for (const CrosspromoPlacementDetail& detail : placement.Promos) _storage.ClearDisplay(placement.Id, detail.Id);
        _storage.ClearRoll(placement.Id, true);
        _storage.ClearRoll(placement.Id, false);
    }
}

bool Crosspromo::RequestNative(std::string_view placement, std::int32_t slots, float minEcpm) {
    return RequestCrosspromo(CrosspromoType::Native, placement, slots, minEcpm);
}

bool Crosspromo::RequestVideo(std::string_view placement, float minEcpm) {
    return RequestCrosspromo(CrosspromoType::Video, placement, 1, minEcpm);
}

bool Crosspromo::RequestCrosspromo(CrosspromoType type, std::string_view placementId, std::int32_t slots,
                                   float minEcpm) {
    if (!_initialized) {
        Warning("Crosspromo module has not been initialized");
        return false;
    }
    // The pointer leads into _availablePlacements and stays valid only while that list is
    // unchanged. An unknown placement or a wrong type returns before the current selection is
    // touched.
    const CrosspromoPlacement* placement = GetPlacementById(placementId);
    if (placement == nullptr) {
        Warning("Unknown crosspromo placement : " + std::string(placementId));
        return false;
    }
    if (placement->Type != type) {
        Warning("This placement is not suitable for the selected type : " + std::string(placementId));
        return false;
    }
    Apps apps = SelectCrosspromo(type, placementId, slots, minEcpm);
    // The list holds shared pointers, so the status and placement written here are seen through
    // its copies too. Show later needs CurrentPlacement to count the display.
    for (const std::shared_ptr<CrosspromoApp>& app : apps) {
        app->Status = CrosspromoAppStatus::Loading;
        app->CurrentPlacement = placement->Id;
    }
    // The selection is stored even when it is empty, which drops the previous one of this type and
    // makes IsReady false. It is a copy because apps is moved into the loader below.
    if (Apps* selection = SelectionOf(type)) {
        *selection = apps;
    } else {
        _selectedPromotions->push_back({type, apps});
    }
    if (apps.empty()) {
        (type == CrosspromoType::Video ? OnCrosspromoVideoError : OnCrosspromoNativeError).Invoke("No suitable promotion found");
        return false;
    }
    _mediaRequestsProcessed = 0;
    if (type == CrosspromoType::Video) {
        MediaLoader().CacheVideos(std::move(apps));
    } else {
        MediaLoader().CacheIcons(std::move(apps));
    }
    return true;
}

Crosspromo::Apps Crosspromo::ShowNative(float minEcpm) { return Show(CrosspromoType::Native, minEcpm); }

Crosspromo::Apps Crosspromo::ShowVideo(float minEcpm) { return Show(CrosspromoType::Video, minEcpm); }

Crosspromo::Apps Crosspromo::Show(CrosspromoType type, float minEcpm) {
    Apps* selection = SelectionOf(type);
    if (selection == nullptr) return {};
    // Walks backwards so that erasing does not shift entries still to be visited: with three apps,
    // erasing index 1 moves only index 2, already handled, and index 0 follows. The test before
    // the decrement also makes an empty selection end at once, without the unsigned index
    // wrapping.
    for (std::size_t i = selection->size(); i-- > 0;) {
        CrosspromoApp& app = *(*selection)[i];
        if (app.HasBetterEcpm(minEcpm)) {
            app.Status = CrosspromoAppStatus::Displayed;
            // Tracker call, roll and display count are repeated on every Show, so calling it twice
            // for one selection counts its apps twice.
            _api.CallImpressionTracker(app.ImpressionTracker);
            _storage.AddToRoll(app.CurrentPlacement, app.Id, app.Installed);
            _storage.AddDisplay(app.CurrentPlacement, app.Id);
        } else {
            app.Status = CrosspromoAppStatus::None;
            selection->erase(selection->begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return *selection;
}

std::optional<CrosspromoReward> Crosspromo::GetRewardForAppInPlacement(std::string_view placementId,
                                                                       std::string_view appId) const {
    const CrosspromoPlacement* placement = GetPlacementById(placementId);
    return placement != nullptr ? placement->GetRewardForAppId(appId) : std::nullopt;
}

// Gives the first placement with this id when there are duplicates, or nullptr. The result points
// into the list, so it must not be kept across a new catalogue answer.
const CrosspromoPlacement* Crosspromo::GetPlacementById(std::string_view id) const {
    const auto found = std::find_if(_availablePlacements.begin(), _availablePlacements.end(),
                                    [id](const CrosspromoPlacement& placement) { return placement.Id == id; });
    return found != _availablePlacements.end() ? &*found : nullptr;
}

std::shared_ptr<CrosspromoApp> Crosspromo::GetAppById(std::string_view id) const {
    const auto found = std::find_if(_availableCrosspromotions.begin(), _availableCrosspromotions.end(),
                                    [id](const std::shared_ptr<CrosspromoApp>& app) { return app->Id == id; });
    return found != _availableCrosspromotions.end() ? *found : nullptr;
}

Crosspromo::Apps* Crosspromo::SelectionOf(CrosspromoType type) {
    // as_const selects the const overload; without it this method would call itself endlessly.
    // Casting the const away is valid because this overload runs only on a non-const service.
    return const_cast<Apps*>(std::as_const(*this).SelectionOf(type));
}

const Crosspromo::Apps* Crosspromo::SelectionOf(CrosspromoType type) const {
    // Before Setup there is no list at all, which reads the same as a type not yet requested: Show
    // returns nothing and IsReady is false.
    if (!_selectedPromotions) return nullptr;
    for (const Selection& selection : *_selectedPromotions) {
        if (selection.type == type) return &selection.apps;
    }
    return nullptr;
}

bool Crosspromo::IsReady(CrosspromoType type) const {
    const Apps* selection = SelectionOf(type);
    return selection != nullptr && !selection->empty();
}

}  // namespace Tandrel::Crosspromo
