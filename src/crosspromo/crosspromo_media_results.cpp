// The media loader's reports: a selection is done once every selected app has reported, and then
// keeps only the apps whose media are ready.
#include "crosspromo/crosspromo.h"

#include "platform/base/log.h"

namespace Tandrel::Crosspromo {

void Crosspromo::OnIconCached(const std::string& appId, const std::string& path) {
    OnMediaCached(CrosspromoType::Native, appId, path);
}

void Crosspromo::OnVideoCached(const std::string& appId, const std::string& path) {
    OnMediaCached(CrosspromoType::Video, appId, path);
}

void Crosspromo::OnIconLoadError(const std::string& /*appId*/, const std::string& error) {
    Platform::Log::Warning("Crosspromo error loading icon : " + error);
    // The app's id is not passed on: CheckEndOfMediaProcessing recognises a failed app by its
    // status, which never became Ready.
    OnMediaLoadError(CrosspromoType::Native, error);
}

void Crosspromo::OnVideoLoadError(const std::string& /*appId*/, const std::string& error) {
    Platform::Log::Warning("Crosspromo error loading video : " + error);
    OnMediaLoadError(CrosspromoType::Video, error);
}

void Crosspromo::OnMediaCached(CrosspromoType type, const std::string& appId, const std::string& path) {
    if (const std::shared_ptr<CrosspromoApp> app = GetAppById(appId)) {
        (type == CrosspromoType::Video ? app->LocalVideoPath : app->LocalIconPath) = path;
        app->Status = CrosspromoAppStatus::Ready;
    }
    // Counted even when the catalogue does not know the id; otherwise the selection would wait for
    // a report that never comes.
    ++_mediaRequestsProcessed;
    CheckEndOfMediaProcessing(type);
}

void Crosspromo::OnMediaLoadError(CrosspromoType type, const std::string& error) {
    (type == CrosspromoType::Video ? OnCrosspromoVideoError : OnCrosspromoNativeError).Invoke(error);
    ++_mediaRequestsProcessed;
    CheckEndOfMediaProcessing(type);
}

void Crosspromo::CheckEndOfMediaProcessing(CrosspromoType type) {
    Apps* selection = SelectionOf(type);
    if (selection == nullptr || std::cmp_less(_mediaRequestsProcessed, selection->size())) return;
    // Walks backwards so that an erase does not shift the apps still to be visited. With A ready
    // and B and C failed, i = 2 removes C, i = 1 removes B and i = 0 keeps A.
    for (std::size_t i = selection->size(); i-- > 0;) {
        CrosspromoApp& app = *(*selection)[i];
        if (app.Status == CrosspromoAppStatus::Ready) continue;
        Platform::Log::Info("Clearing error : " + app.Id);
        // Reset before the erase, which drops the selection's hold on the app.
        app.Status = CrosspromoAppStatus::None;
        selection->erase(selection->begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (selection->empty()) {
        Platform::Log::Warning("All as failed, sorry");
    } else {
        (type == CrosspromoType::Video ? OnCrosspromoVideoReady : OnCrosspromoNativeReady).Invoke();
    }
}

}  // namespace Tandrel::Crosspromo
