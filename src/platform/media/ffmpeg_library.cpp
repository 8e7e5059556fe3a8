/*
 * Opens the four FFmpeg libraries at run time and fills a Library table with the address of each
 * listed function. Load does this once, through a static, and keeps answering null if a library or
 * function was missing the first time. Callers therefore test one pointer and may then use the
 * whole table.
 */
#include "platform/media/ffmpeg_library.h"

#include <dlfcn.h>

#include <optional>
#include <string>

#include "platform/base/log.h"

namespace Platform::Ffmpeg {

namespace {

#define VANTLE_STRINGIFY_VALUE(value) #value
// Two steps are needed, because # does not expand its argument: a version macro of 59 gives "59"
// here, while VANTLE_STRINGIFY_VALUE alone would give the macro's name.
#define VANTLE_STRINGIFY(value) VANTLE_STRINGIFY_VALUE(value)

// The libraries of the major versions the headers describe, so that the structures match.
struct Handles {
    void* avutil = nullptr;
    void* swscale = nullptr;
    void* avcodec = nullptr;
    void* avformat = nullptr;
};

void* Open(const char* file) {
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) Log::Error(std::string("Video library not loaded: ") + dlerror());
    return handle;
}

std::optional<Library> LoadLibraries() {
    Handles handles;
    handles.avutil = Open("libavutil.so." VANTLE_STRINGIFY(LIBAVUTIL_VERSION_MAJOR));
    handles.swscale = Open("libswscale.so." VANTLE_STRINGIFY(LIBSWSCALE_VERSION_MAJOR));
    handles.avcodec = Open("libavcodec.so." VANTLE_STRINGIFY(LIBAVCODEC_VERSION_MAJOR));
    handles.avformat = Open("libavformat.so." VANTLE_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR));
    if (!handles.avutil || !handles.swscale || !handles.avcodec || !handles.avformat) return std::nullopt;
    Library library;
    bool complete = true;
// A missing function only clears complete, so the log names each one before the table is given up.
#define VANTLE_FFMPEG_LOAD(from, name)                                                       \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handles.from, #name));      \
    if (library.name == nullptr) {                                                           \
        Log::Error("Video library function not found: " #name);                              \
        complete = false;                                                                    \
    }
    VANTLE_FFMPEG_FUNCTIONS(VANTLE_FFMPEG_LOAD)
#undef VANTLE_FFMPEG_LOAD
    if (!complete) return std::nullopt;
    return library;
}

}  // namespace

const Library* Load() {
    // The libraries stay loaded until the process ends: decoders may live until then.
    static const std::optional<Library> library = LoadLibraries();
    return library ? &*library : nullptr;
}

}  // namespace Platform::Ffmpeg
