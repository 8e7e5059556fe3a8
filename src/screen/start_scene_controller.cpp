/*
 * Runs the start-up as a chain of callbacks and coroutines. Initialize applies the stored sound
 * and haptics settings and starts the ads; their callback warms up the remaining services and
 * pushes the game scene, whose activation handler is then passed along through the filling bar to
 * DismissUI, which finally calls it. Callbacks given to the ads and to navigation hold a Ref,
 * since the controller may be gone when they run.
 */
#include "screen/start_scene_controller.h"

#include <utility>

#include "ads/ads_helper.h"
#include "framework/localisation/localizer.h"
#include "framework/navigation/navigation.h"
#include "framework/storage/cookies_storage.h"
#include "framework/util/main_thread_dispatcher.h"
#include "platform/base/log.h"
#include "screen/app_manager.h"
#include "screen/scene_names.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "services/analytics/attribution_manager.h"
#include "services/analytics/social_sdk_manager.h"
#include "services/consent/privacy.h"
#include "services/remoteconfig/defaults_remote_config.h"
#include "ui/panels/loading_bar.h"
#include "ui/sound/haptics.h"
#include "ui/sound/sound_manager.h"

namespace Vantle::Controllers {

using Korvane::Core::Controllers::Scenes::Navigation;
using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;
using Vantle::Appendix::Privacy;

namespace {

// The analytics consent is recorded as given at every start, so that a player who never chose
// is counted, and its listeners hear it. A refusal the player made is kept and announced as it
// is: recording it as given would override the player's own choice.
void RecordAnalyticsConsent() {
    constexpr auto type = Privacy::ConsentType::Analytics;
    if (Privacy::GetConsent(type) == Privacy::Consent::Disagree) {
        // Listeners are told directly, without storing the consent again.
        Privacy::OnConsentUpdated.Invoke(type, Privacy::Consent::Disagree);
        return;
    }
    Privacy::SetConsent(type, Privacy::Consent::Agree, true);
}

}  // namespace

void StartSceneController::Start() { StartCoroutine(Initialize()); }

Platform::Routine StartSceneController::Initialize() {
    co_await Platform::WaitForEndOfFrame();
    Navigation::Instance();
    if (auto* dispatcher = Korvane::Core::Utilities::MainThreadDispatcher::Instance()) dispatcher->Warmup();
    CookiesStorage* cookies = CookiesStorage::Instance();
    Appendix::Haptics::SetHapticsEnabled(cookies->GetBool(CookiesStorageKey::HapticsEnabled));
    Appendix::SoundManager::SetSoundsActive(cookies->GetBool(CookiesStorageKey::SoundsEnabled));
    // No completion is passed: start-up goes on while the bar moves to 5 percent over half a
    // second.
    SetProgress(0.05f, 0.5f, {});
    co_await Platform::WaitForEndOfFrame();
    // The coroutine ends here and OnAdsInitialized carries on. The result is ignored, so the game
    // also opens when the ads failed to initialize.
    Appendix::AdsHelper::InitializeAds(
        [alive = Platform::Ref<StartSceneController>(this)](bool /*initialized*/) {
            if (StartSceneController* controller = alive.Get()) controller->OnAdsInitialized();
        });
}

void StartSceneController::OnAdsInitialized() {
    // Consent is settled before the attribution, social and analytics services are started.
    RecordAnalyticsConsent();
    const Models::Locale locale = Korvane::Core::Localization::Localizer::Shared().GameLocale();
    Ombrel::Quorvi::Services::AttributionManager::Startup(locale.countryCode(), {});
    if (auto* social = Korvane::Services::SocialSdkManager::Instance()) social->Warmup();
    AppManager::WarmupWhenAnalyticsReady();
    if (auto* analytics = Korvane::Services::AnalyticsSdkManager::Instance()) {
        analytics->Warmup(Appendix::DefaultsRemoteConfig());
    }
    Navigation::PushRootAsync(Screens::GameSceneName, [alive = Platform::Ref<StartSceneController>(this)](
                                                 Navigation::Continuation activationHandler) {
        if (StartSceneController* controller = alive.Get()) {
            controller->OnGameSceneLoaded(std::move(activationHandler));
        } else if (activationHandler) {
            // With the start screen gone there is no bar to wait for, so the game scene is
            // activated at once.
            activationHandler();
        }
    });
}

void StartSceneController::OnGameSceneLoaded(std::function<void()> activationHandler) {
    // The lambda is mutable so that the captured handler can be moved on; in a const closure
    // std::move would copy it.
    SetProgress(1.0f, 1.0f, [this, activationHandler = std::move(activationHandler)]() mutable {
        StartCoroutine(DismissUI(std::move(activationHandler)));
    });
}

// The handler is taken by value because the coroutine outlives the call that starts it; a
// reference could dangle after the wait.
Platform::Routine StartSceneController::DismissUI(std::function<void()> activationHandler) {
    co_await Platform::WaitForSeconds(DismissDelay);
    if (activationHandler) activationHandler();
}

// An empty onComplete is allowed. Without a bar the callback runs before this returns, so callers
// must not count on a delay.
void StartSceneController::SetProgress(float value, float duration, std::function<void()> onComplete) {
    if (loadingProgressBar != nullptr) {
        loadingProgressBar->SetProgress(value, true, duration, std::move(onComplete));
    } else if (onComplete) {
        // A start screen built without its bar still opens the game.
        onComplete();
    }
}

}  // namespace Vantle::Controllers
