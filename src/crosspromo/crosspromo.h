// The cross-promotion service: at start-up it loads the catalogue, checks which promoted apps are
// installed and resets the daily display counts; then it selects promotions for a placement and
// caches their media, hands them out for display (counting each display), and acts on a click by
// launching the app or opening its store page. When the player comes back after such a click it
// reports the new installation with the placement's reward. One long-lived object that survives
// scene changes; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crosspromo/api/crosspromo_api.h"
#include "crosspromo/crosspromo_app.h"
#include "crosspromo/crosspromo_placement.h"
#include "crosspromo/detection/app_detection.h"
#include "crosspromo/media/crosspromo_media_loader.h"
#include "crosspromo/storage/crosspromo_storage.h"
#include "framework/util/callback_list.h"
#include "platform/core/game_object.h"

namespace Tandrel::Crosspromo {

class Crosspromo : public Platform::Component {
public:
    using Apps = std::vector<std::shared_ptr<CrosspromoApp>>;
    template <typename... Args>
    using Event = Korvane::Core::Events::CallbackList<Args...>;

    // The registered service; else the one among the loaded objects; else a new one that
    // survives scene changes. Needs a running engine.
    static Crosspromo& Instance();

    Crosspromo();
    ~Crosspromo() override;

    // The catalogue answer (success or failure) has been handled.
    Event<> OnCrosspromoReady;
    // The player came back and the app clicked is now installed; the reward of its placement.
    Event<const CrosspromoApp&, const std::optional<CrosspromoReward>&> OnCrosspromoAppInstalled;
    // The player came back after opening an installed app.
    Event<const CrosspromoApp&> OnCrosspromoAppOpened;
    // The media of the selection are processed and at least one app is ready.
    Event<> OnCrosspromoNativeReady;
    Event<const std::string&> OnCrosspromoNativeError;
    Event<> OnCrosspromoVideoReady;
    Event<const std::string&> OnCrosspromoVideoError;

    bool Initialized() const { return _initialized; }
    // Loads the catalogue for the game's language and country codes; once per process.
    void Setup(const std::string& lang, const std::string& country);
    // The reward owed for an install that happened while the game was not running; consumes the
    // pending install whatever the answer, once a catalogue has been read (until then: none).
    std::optional<CrosspromoReward> GetPendingReward();

    // Selects up to `slots` apps of the native placement and caches their icons; false when
    // nothing was selected or the placement cannot serve native promotions.
    bool RequestNative(std::string_view placement, std::int32_t slots, float minEcpm);
    // Selects one app of the video placement and caches its video.
    bool RequestVideo(std::string_view placement, float minEcpm);
    // The selection of the type, for display: apps paying more than `minEcpm` (or giving no eCPM)
    // are counted displayed and kept, the others leave the selection. The list handed out is a
    // copy, so a later request cannot change it under the caller.
    Apps ShowNative(float minEcpm);
    Apps ShowVideo(float minEcpm);
    // A selection of the type exists and is not empty (its media may still be loading).
    bool IsNativeReady() const { return IsReady(CrosspromoType::Native); }
    bool IsVideoReady() const { return IsReady(CrosspromoType::Video); }
    // The player's click on a selected app: launch it when installed, else open its store page.
    void InstallOrPlayNative(std::string_view appId) { InstallOrPlay(appId, CrosspromoType::Native); }
    void InstallOrPlayVideo(std::string_view appId) { InstallOrPlay(appId, CrosspromoType::Video); }
    std::optional<CrosspromoReward> GetRewardForAppInPlacement(std::string_view placement, std::string_view appId) const;

    // The catalogue reader; its address may be changed before Setup.
    Internal::API::CrosspromoAPI& API() { return _api; }
    // The media cache, made on first use in the engine's persistent data folder.
    Internal::Media::CrosspromoMediaLoader& MediaLoader();
    // The catalogue's apps, in file order (empty before the answer).
    const Apps& AvailableCrosspromotions() const { return _availableCrosspromotions; }

    // The platform name in the catalogue's file name: the bridge's, in lower case ("linux").
    static std::string PlatformFileName();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    struct Selection {
        CrosspromoType type;
        Apps apps;
    };

    void HandleAPIResponse(std::vector<CrosspromoPlacement> placements, std::vector<CrosspromoApp> apps,
                           std::int64_t errorCode, const std::string& errorMessage);
    void ResetDisplayLimits();
    void RefreshInstallationStates();
    bool RequestCrosspromo(CrosspromoType type, std::string_view placement, std::int32_t slots, float minEcpm);
    Apps SelectCrosspromo(CrosspromoType type, std::string_view placement, std::int32_t slots, float minEcpm);
    Apps Show(CrosspromoType type, float minEcpm);
    void InstallOrPlay(std::string_view appId, CrosspromoType type);
    void LaunchApp(CrosspromoApp& app);
    void OpenStorePage(const CrosspromoApp& app);
    const CrosspromoPlacement* GetPlacementById(std::string_view id) const;
    std::shared_ptr<CrosspromoApp> GetAppById(std::string_view id) const;
    bool IsReady(CrosspromoType type) const;
    Apps* SelectionOf(CrosspromoType type);
    const Apps* SelectionOf(CrosspromoType type) const;

    void OnIconCached(const std::string& appId, const std::string& path);
    void OnVideoCached(const std::string& appId, const std::string& path);
    void OnIconLoadError(const std::string& appId, const std::string& error);
    void OnVideoLoadError(const std::string& appId, const std::string& error);
    void OnMediaCached(CrosspromoType type, const std::string& appId, const std::string& path);
    void OnMediaLoadError(CrosspromoType type, const std::string& error);
    void CheckEndOfMediaProcessing(CrosspromoType type);
    void HandleReturnToGame();

    Internal::API::CrosspromoAPI _api;
    Internal::Storage::CrosspromoStorage _storage;
    Internal::Detection::AppDetection _detector;
    std::unique_ptr<Internal::Media::CrosspromoMediaLoader> _mediaLoader;
    std::vector<CrosspromoPlacement> _availablePlacements;
    Apps _availableCrosspromotions;
    // None until Setup; the lists keep the order in which the types were first requested.
    std::optional<std::vector<Selection>> _selectedPromotions;
    bool _setupStarted = false;
    bool _initialized = false;
    // The catalogue answer arrived; after a failure the catalogue is unknown.
    bool _catalogueRead = false;
    std::int32_t _mediaRequestsProcessed = 0;

    static inline Platform::Ref<Crosspromo> _sharedInstance;
};

}  // namespace Tandrel::Crosspromo
