// Keeps the icons and videos of the promoted apps in a cache folder: files already there are
// reported at once, missing ones are downloaded one at a time per kind, each file is reported as
// cached or failed, and files of apps that left the catalogue are purged. Only icons named and
// made as PNG pictures and videos named and made as MP4 files are kept, and the folder's size is
// capped; any other media fails to load with an error. A list that needs a file another list is
// still downloading (one it replaced) waits for that download rather than starting a second one
// into the same file.
// Main thread only; list tasks and downloads are routines stepped by the frame loop.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/crosspromo_app.h"
#include "framework/util/callback_list.h"
#include "platform/sequences/routine.h"

namespace Platform {
class Component;
}

namespace Tandrel::Crosspromo::Internal::Media {

class CrosspromoMediaLoader {
public:
    using MediaEvent = Korvane::Core::Events::CallbackList<const std::string&, const std::string&>;
    using Apps = std::vector<std::shared_ptr<CrosspromoApp>>;

    // Seconds a media download may take before it fails, so a stalled host cannot hold the list.
    static constexpr double DownloadTimeout = 120.0;
    // The largest icon and video taken, and the most the cache folder holds: a catalogue names
    // its media and their number, and none may fill the disk.
    static constexpr std::uintmax_t MaxIconBytes = 2 * 1024 * 1024;
    static constexpr std::uintmax_t MaxVideoBytes = 32 * 1024 * 1024;
    static constexpr std::uintmax_t MaxCacheBytes = 128 * 1024 * 1024;

    // The cache lies in `dataFolder` (the engine's persistent data folder when empty); routines
    // stop with `owner` when it is disabled or destroyed (none: with the engine).
    explicit CrosspromoMediaLoader(std::filesystem::path dataFolder = {}, const Platform::Component* owner = nullptr);
    // Its routines stop reporting; a download in flight finishes unheard.
    ~CrosspromoMediaLoader();
    CrosspromoMediaLoader(const CrosspromoMediaLoader&) = delete;
    CrosspromoMediaLoader& operator=(const CrosspromoMediaLoader&) = delete;

    // (app id, "file://" location, or the plain path of a video found in the cache).
    MediaEvent OnIconCached;
    MediaEvent OnVideoCached;
    // (app id, the transfer's error text, or why the file name was refused).
    MediaEvent OnIconLoadError;
    MediaEvent OnVideoLoadError;

    // When true a file already in the cache is reported instead of being downloaded again.
    bool _useCache = true;
    static constexpr std::string_view _cacheFolder = "CrosspromoCache";

    std::filesystem::path CacheFolder() const;
    std::filesystem::path GetDevicePath(std::string_view fileName) const;
    void CreateFolder() const;
    bool IsIconReady(const CrosspromoApp& app) const;
    bool IsVideoReady(const CrosspromoApp& app) const;
    // Whether the file is cached; false for a name that is not one of the type's media.
    bool IsMediaReady(std::string_view fileName, CrosspromoType type) const;
    // "file://" + device path when cached, else empty.
    std::string GetCachedIcon(const CrosspromoApp& app) const;
    std::string GetCachedVideo(const CrosspromoApp& app) const;

    // Replaces the running list task of the kind (a download in flight still reports).
    void CacheIcons(Apps apps);
    void CacheVideos(Apps apps);

    void CleanMediaCache(const std::vector<CrosspromoApp>& keep) const { PurgeMediaCacheFolder(keep); }
    // Deletes the cached PNG and MP4 files that belong to no app of `keep`; other files stay. A
    // file-system failure stops the purge and is logged.
    void PurgeMediaCacheFolder(const std::vector<CrosspromoApp>& keep) const;

private:
    // One file being downloaded, and then how it went.
    struct Download {
        Platform::RoutineHandle routine;
        bool failed = false;
        std::string error;
    };

    std::string FileNameFor(const CrosspromoApp& app, CrosspromoType type) const;
    // Bytes a download of the type may still take: its own cap, or less when the cache is nearly full.
    std::uintmax_t RoomFor(CrosspromoType type) const;
    static Platform::Routine CacheList(std::shared_ptr<CrosspromoMediaLoader*> self, Apps apps, CrosspromoType type);
    static Platform::Routine CacheFile(std::shared_ptr<CrosspromoMediaLoader*> self, std::string appId,
                                       CrosspromoType type, std::string url, std::filesystem::path localFile,
                                       std::shared_ptr<Download> download);
    Platform::RoutineHandle Start(Platform::Routine routine) const;
    // Downloads the app's file, reporting the result for the app even if its list is replaced.
    Platform::RoutineHandle StartDownload(const std::string& appId, CrosspromoType type, const std::string& url,
                                          const std::filesystem::path& localFile);
    // The download of this file still in flight, or none.
    std::shared_ptr<Download> DownloadInFlight(const std::filesystem::path& localFile) const;
    void RaiseCached(CrosspromoType type, const std::string& appId, const std::string& location) const;
    void RaiseError(CrosspromoType type, const std::string& appId, const std::string& error) const;
    void RaiseResult(CrosspromoType type, const std::string& appId, const std::filesystem::path& localFile,
                     const Download& download) const;

    std::filesystem::path dataFolder_;
    const Platform::Component* owner_;
    Platform::RoutineHandle _currentIconsCoroutine;
    Platform::RoutineHandle _currentVideosCoroutine;
    std::map<std::filesystem::path, std::shared_ptr<Download>> _downloadsInFlight;
    // Routines reach the loader through this; it is emptied when the loader goes away.
    std::shared_ptr<CrosspromoMediaLoader*> self_;
};

}  // namespace Tandrel::Crosspromo::Internal::Media
