/*
 * Brings icons and videos into a cache folder and reports the outcome for each app through events.
 * CacheIcons and CacheVideos each start a list routine that takes the apps one at a time: a cached
 * file is reported at once, a file already being downloaded is awaited, and otherwise CacheFile
 * runs as a routine of its own, recorded in _downloadsInFlight. The routines share the cell self_,
 * which the destructor sets to null, so they must read it again after every co_await before
 * touching the loader.
 */
#include "crosspromo/media/crosspromo_media_loader.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>
#include <utility>

#include "crosspromo/media/media_kind.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/net/http.h"

namespace Tandrel::Crosspromo::Internal::Media {

namespace {

constexpr std::string_view FileScheme = "file://";

std::string FileLocation(const std::filesystem::path& file) { return std::string(FileScheme) + file.string(); }

// Bytes of every file in the folder, whatever its name; 0 for a folder that cannot be read.
std::uintmax_t FolderBytes(const std::filesystem::path& folder) {
    std::uintmax_t total = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code sizeError;
        // A file that vanishes between listing and sizing sets sizeError and is left out; the
        // value file_size returns on failure is the largest possible and would wreck the total.
        const std::uintmax_t size = entry->is_regular_file(sizeError) ? entry->file_size(sizeError) : 0;
        if (!sizeError) total += size;
    }
    return total;
}

// Why a downloaded file cannot stay in the cache, or none.
std::optional<std::string> DownloadedFileProblem(const std::filesystem::path& file, CrosspromoType type) {
    std::string firstBytes(MediaSignatureBytes, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(firstBytes.data(), static_cast<std::streamsize>(firstBytes.size()));
    // Cut to the bytes really read, so a short file is not judged on padding and a missing one is
    // judged as empty.
    firstBytes.resize(static_cast<std::size_t>(in.gcount()));
    if (StartsAsMedia(firstBytes, type)) return std::nullopt;
    return "the downloaded file is not " + std::string(MediaKindText(type));
}

}  // namespace

CrosspromoMediaLoader::CrosspromoMediaLoader(std::filesystem::path dataFolder, const Platform::Component* owner)
    : dataFolder_(dataFolder.empty() ? Platform::Files::DataFolder() : std::move(dataFolder)),
      owner_(owner),
      self_(std::make_shared<CrosspromoMediaLoader*>(this)) {}

// Routines hold their own reference to the cell and can outlive the loader; the null tells them it
// is gone.
CrosspromoMediaLoader::~CrosspromoMediaLoader() { *self_ = nullptr; }

std::filesystem::path CrosspromoMediaLoader::CacheFolder() const { return dataFolder_ / _cacheFolder; }

std::filesystem::path CrosspromoMediaLoader::GetDevicePath(std::string_view fileName) const {
    return CacheFolder() / fileName;
}

void CrosspromoMediaLoader::CreateFolder() const {
    std::error_code error;
    std::filesystem::create_directories(CacheFolder(), error);
    if (error) Platform::Log::Error("Crosspromo cannot create the media cache : " + error.message());
}

bool CrosspromoMediaLoader::IsMediaReady(std::string_view fileName, CrosspromoType type) const {
    std::error_code error;
    // The name must be of the right kind as well as the file present. Taking an error code makes a
    // path that cannot be examined count as not ready instead of throwing.
    return MediaKindOfName(fileName) == type && std::filesystem::is_regular_file(GetDevicePath(fileName), error);
}

bool CrosspromoMediaLoader::IsIconReady(const CrosspromoApp& app) const {
    return IsMediaReady(app.IconFileName(), CrosspromoType::Native);
}

bool CrosspromoMediaLoader::IsVideoReady(const CrosspromoApp& app) const {
    return IsMediaReady(app.VideoFileName(), CrosspromoType::Video);
}

std::string CrosspromoMediaLoader::GetCachedIcon(const CrosspromoApp& app) const {
    return IsIconReady(app) ? FileLocation(GetDevicePath(app.IconFileName())) : std::string();
}

std::string CrosspromoMediaLoader::GetCachedVideo(const CrosspromoApp& app) const {
    return IsVideoReady(app) ? FileLocation(GetDevicePath(app.VideoFileName())) : std::string();
}

std::string CrosspromoMediaLoader::FileNameFor(const CrosspromoApp& app, CrosspromoType type) const {
    return type == CrosspromoType::Video ? app.VideoFileName() : app.IconFileName();
}

std::uintmax_t CrosspromoMediaLoader::RoomFor(CrosspromoType type) const {
    const std::uintmax_t used = FolderBytes(CacheFolder());
    const std::uintmax_t own = type == CrosspromoType::Video ? MaxVideoBytes : MaxIconBytes;
    // The full case is tested first because the unsigned subtraction would wrap round. For
    // example, with a cache limit of 100, a limit of 40 for the type and 75 used, the room is
    // min(40, 25) = 25.
    return used >= MaxCacheBytes ? 0 : std::min(own, MaxCacheBytes - used);
}

Platform::RoutineHandle CrosspromoMediaLoader::Start(Platform::Routine routine) const {
    return Platform::Engine::Current().Routines().Start(std::move(routine), owner_);
}

void CrosspromoMediaLoader::CacheIcons(Apps apps) {
    // The replaced list goes no further through its apps, but a download it started carries on and
    // CacheFile still reports it.
    _currentIconsCoroutine.Stop();
    _currentIconsCoroutine = Start(CacheList(self_, std::move(apps), CrosspromoType::Native));
}

void CrosspromoMediaLoader::CacheVideos(Apps apps) {
    _currentVideosCoroutine.Stop();
    _currentVideosCoroutine = Start(CacheList(self_, std::move(apps), CrosspromoType::Video));
}

void CrosspromoMediaLoader::RaiseCached(CrosspromoType type, const std::string& appId,
                                        const std::string& location) const {
    (type == CrosspromoType::Video ? OnVideoCached : OnIconCached).Invoke(appId, location);
}

void CrosspromoMediaLoader::RaiseError(CrosspromoType type, const std::string& appId, const std::string& error) const {
    (type == CrosspromoType::Video ? OnVideoLoadError : OnIconLoadError).Invoke(appId, error);
}

void CrosspromoMediaLoader::RaiseResult(CrosspromoType type, const std::string& appId,
                                        const std::filesystem::path& localFile, const Download& download) const {
    // Called by CacheFile for the app that started the download and by each list that waited for
    // it, so apps sharing one file each get their own report.
    if (download.failed) {
        RaiseError(type, appId, download.error);
    } else {
        RaiseCached(type, appId, FileLocation(localFile));
    }
}

Platform::RoutineHandle CrosspromoMediaLoader::StartDownload(const std::string& appId, CrosspromoType type,
                                                             const std::string& url,
                                                             const std::filesystem::path& localFile) {
    auto download = std::make_shared<Download>();
    // Recorded before the routine starts, so that the erase in CacheFile cannot come before the
    // insertion. It also replaces an entry left by a stopped download of the same file.
    _downloadsInFlight[localFile] = download;
    download->routine = Start(CacheFile(self_, appId, type, url, localFile, download));
    return download->routine;
}

std::shared_ptr<CrosspromoMediaLoader::Download> CrosspromoMediaLoader::DownloadInFlight(
    const std::filesystem::path& localFile) const {
    // A download stopped with the loader's owner never finished; it is not one to wait for.
    const auto found = _downloadsInFlight.find(localFile);
    return found != _downloadsInFlight.end() && found->second->routine.IsRunning() ? found->second : nullptr;
}

// The parameters are taken by value because the routine goes on after the caller has returned.
Platform::Routine CrosspromoMediaLoader::CacheList(std::shared_ptr<CrosspromoMediaLoader*> self, Apps apps,
                                                   CrosspromoType type) {
    if (*self != nullptr) (*self)->CreateFolder();
    for (const std::shared_ptr<CrosspromoApp>& app : apps) {
        // Read afresh for each app, since the loader may have been destroyed while the previous
        // one was awaited.
        CrosspromoMediaLoader* loader = *self;
        if (loader == nullptr || !app) co_return;
        const std::string fileName = loader->FileNameFor(*app, type);
        if (MediaKindOfName(fileName) != type) {
            // Reported rather than silently skipped: the selection is done only when every app in
            // it has reported.
            loader->RaiseError(type, app->Id, "the media URL does not end in the file name of " + std::string(MediaKindText(type)));
            continue;
        }
        const std::filesystem::path localFile = loader->GetDevicePath(fileName);
        if (loader->_useCache && loader->IsMediaReady(fileName, type)) {
            // A cached video is given as a plain path; a cached icon as a "file://" location.
            loader->RaiseCached(type, app->Id, type == CrosspromoType::Video ? localFile.string() : FileLocation(localFile));
            continue;
        }
        if (const std::shared_ptr<Download> inFlight = loader->DownloadInFlight(localFile)) {
            // A second download into the same file would spoil the first: wait for it instead.
            co_await Platform::WaitForRoutine(inFlight->routine);
            // CacheFile has already taken the entry out of the map by now; the shared pointer held
            // here keeps the result readable.
            if (CrosspromoMediaLoader* after = *self) after->RaiseResult(type, app->Id, localFile, *inFlight);
            continue;
        }
        const std::string& url = type == CrosspromoType::Video ? app->VideoURL : app->IconURL;
        // Started on its own, so that replacing this list does not cut the download short.
        co_await loader->StartDownload(app->Id, type, url, localFile);
    }
}

Platform::Routine CrosspromoMediaLoader::CacheFile(std::shared_ptr<CrosspromoMediaLoader*> self, std::string appId,
                                                   CrosspromoType type, std::string url,
                                                   std::filesystem::path localFile, std::shared_ptr<Download> download) {
    if (*self == nullptr) co_return;
    // Measured as this download begins, so files already in the folder reduce what it may take.
    const std::uintmax_t room = (*self)->RoomFor(type);
    std::optional<std::string> problem;
    if (room == 0) {
        problem = "the media cache is full";
    } else {
        std::shared_ptr<Platform::Http::Request> request = Platform::Http::Request::Get(std::move(url));
        request->SetDownloadFile(localFile);
        request->SetTimeout(DownloadTimeout);
        request->SetMaxResponseBytes(static_cast<std::size_t>(room));
        co_await request->Send();
        // An answer without a transport error is not enough: the first bytes must also match the
        // kind of media, or the file is refused.
        problem = request->Error() == Platform::Http::ErrorKind::None ? DownloadedFileProblem(localFile, type)
                                                                      : request->ErrorText();
    }
    if (problem) {
        std::error_code ignored;
        // A partial or wrong file left under this name would pass IsMediaReady and be served as
        // cached media the next time.
        std::filesystem::remove(localFile, ignored);
        // Written to the shared record before anything is reported, because waiting lists read the
        // outcome from there.
        download->failed = true;
        download->error = *problem;
    }
    if (CrosspromoMediaLoader* loader = *self) {
        // Erased before the report: this routine is still running, so a listener that asks for the
        // same file again would otherwise be made to wait on a finished download.
        loader->_downloadsInFlight.erase(localFile);
        loader->RaiseResult(type, appId, localFile, *download);
    }
    // Lists awaiting this routine therefore resume no sooner than the next frame.
    co_await Platform::NextFrame();
}

void CrosspromoMediaLoader::PurgeMediaCacheFolder(const std::vector<CrosspromoApp>& keep) const {
    CreateFolder();
    std::set<std::string> kept;
    for (const CrosspromoApp& app : keep) {
        kept.insert(app.IconFileName());
        kept.insert(app.VideoFileName());
    }
    try {
        // Files are listed first and removed afterwards, because it is unspecified whether a
        // directory iterator notices removals made during the walk.
        std::vector<std::filesystem::path> listed;
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(CacheFolder())) {
            // Files whose names are of no media kind are left alone, though FolderBytes still
            // counts them against the cache limit.
            if (entry.is_regular_file() && MediaKindOfName(entry.path().filename().string())) listed.push_back(entry.path());
        }
        for (const std::filesystem::path& file : listed) {
            if (!kept.contains(file.filename().string())) std::filesystem::remove(file);
        }
    } catch (const std::filesystem::filesystem_error& error) {
        // The first failure ends the purge; files not yet reached stay in the folder.
        Platform::Log::Error(std::string("Crosspromo media purge failed : ") + error.what());
    }
}

}  // namespace Tandrel::Crosspromo::Internal::Media
