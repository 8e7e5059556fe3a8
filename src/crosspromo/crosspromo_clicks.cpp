// The player's clicks on promotions, and what they lead to: the app launched, or its store page
// opened and the installation looked for when the player comes back (or at the next start).
#include "crosspromo/crosspromo.h"

#include <algorithm>
#include <cctype>

#include "platform/base/log.h"
#include "platform/sdk/native_bridge.h"

namespace Tandrel::Crosspromo {

namespace {

// Catalogue addresses are outside input: only web pages may be handed to the browser.
bool IsWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        // The address must be longer than the scheme, which refuses a bare scheme and keeps the
        // comparison inside the address. Only the address is lowered, so schemes are passed in
        // lower case.
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return startsWith("https://") || startsWith("http://");
}

}  // namespace

void Crosspromo::InstallOrPlay(std::string_view appId, CrosspromoType type) {
    const Apps* selection = SelectionOf(type);
    const std::shared_ptr<CrosspromoApp> app = GetAppById(appId);
    // The app must still be in the current selection of that type, so a click on a promotion since
    // replaced does nothing. Apps are compared by pointer, which works because selections share
    // the catalogue's objects.
    if (selection == nullptr || !app || std::find(selection->begin(), selection->end(), app) == selection->end()) return;
    // HandleReturnToGame looks for this mark when the player comes back.
    app->Status = CrosspromoAppStatus::Clicked;
    if (app->Installed) {
        _storage.SavePendingInstall({}, {});
        LaunchApp(*app);
    } else {
        // Saved before the browser opens: if the game is closed meanwhile, GetPendingReward can
        // still find the install at the next start.
        _storage.SavePendingInstall(app->Id, app->CurrentPlacement);
        OpenStorePage(*app);
    }
}

void Crosspromo::LaunchApp(CrosspromoApp& app) {
    const std::optional<std::string> failure = _detector.Launch(app);
    if (!failure) return;
    Platform::Log::Error(*failure);
    // With Installed false, HandleReturnToGame checks the device again instead of reporting the
    // app as opened.
    app.Installed = false;
    OpenStorePage(app);
}

void Crosspromo::OpenStorePage(const CrosspromoApp& app) {
    if (!IsWebAddress(app.ClickTracker)) {
        Platform::Log::Warning("Crosspromo click tracker is not an http or https address : " + app.Id);
        return;
    }
    if (!Platform::Sdk::NativeBridge::Shared().OpenURL(app.ClickTracker)) {
        Platform::Log::Warning("Crosspromo cannot open the store page of : " + app.Id);
    }
}

void Crosspromo::OnApplicationFocus(bool focused) {
    // HandleReturnToGame dereferences _selectedPromotions without a test of its own, so it must be
    // set here.
    if (focused && _initialized && _selectedPromotions) HandleReturnToGame();
}

void Crosspromo::HandleReturnToGame() {
    std::shared_ptr<CrosspromoApp> clicked;
    for (const Selection& selection : *_selectedPromotions) {
        const auto found = std::find_if(selection.apps.begin(), selection.apps.end(), [](const auto& app) {
            return app->Status == CrosspromoAppStatus::Clicked;
        });
        if (found != selection.apps.end()) {
            clicked = *found;
            break;
        }
    }
    if (!clicked) return;
    if (clicked->Installed) {
        // Listeners run while the status is still Clicked; it is reset only afterwards.
        OnCrosspromoAppOpened.Invoke(*clicked);
        clicked->Status = CrosspromoAppStatus::None;
        return;
    }
    // The refresh is forced because the list may date from before the visit to the store. If the
    // app is still not found it stays Clicked, so the next return checks again.
    clicked->Installed = _detector.IsAppInstalled(*clicked, true);
    if (!clicked->Installed) return;
    // The reward is handed out just below; a saved install left in place would let
    // GetPendingReward pay it again at the next start.
    _storage.SavePendingInstall({}, {});
    const CrosspromoPlacement* placement = GetPlacementById(clicked->CurrentPlacement);
    // A placement that is no longer known costs the reward, not the event: listeners still hear of
    // the install.
    const std::optional<CrosspromoReward> reward =
        placement != nullptr ? placement->GetRewardForAppId(clicked->Id) : std::nullopt;
    OnCrosspromoAppInstalled.Invoke(*clicked, reward);
    clicked->Status = CrosspromoAppStatus::None;
}

std::optional<CrosspromoReward> Crosspromo::GetPendingReward() {
    // An unknown catalogue cannot tell whether the install is owed: it waits for the next start.
    if (!_catalogueRead) return std::nullopt;
    std::string appId;
    std::string placementId;
    std::optional<CrosspromoReward> reward;
    if (_storage.GetPendingInstall(appId, placementId)) {
        const std::shared_ptr<CrosspromoApp> app = GetAppById(appId);
        const CrosspromoPlacement* placement = GetPlacementById(placementId);
        if (app && placement != nullptr && _detector.IsAppInstalled(*app, true)) {
            app->Installed = true;
            app->CurrentPlacement = placement->Id;
            app->Status = CrosspromoAppStatus::None;
            reward = placement->GetRewardForAppId(appId);
        }
    }
    // Cleared whether or not a reward was found, so a saved install is examined once against a
    // known catalogue and paid at most once.
    _storage.SavePendingInstall({}, {});
    return reward;
}

}  // namespace Tandrel::Crosspromo
