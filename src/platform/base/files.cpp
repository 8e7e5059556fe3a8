/*
 * Finds the app's data and cache folders, and reads, replaces, appends to and trims files through
 * POSIX calls. A folder comes from an absolute path in an XDG variable or from the home folder,
 * and is created before its path is returned. Replacing a file goes through a temporary one in the
 * same folder: write, flush, close, rename, then flush the folder, in that order. Appending and
 * trimming work on the file itself and cut it with ftruncate. Descriptor objects close their files
 * when a failed step throws FileError.
 */
#include "platform/base/files.h"

#include "build_settings.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace Platform::Files {
namespace {

std::string Reason(int error) { return std::strerror(error); }

// Takes the error number as an argument, so that building the message cannot change errno before
// it is read.
[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& path, int error) {
    throw FileError(std::string(what) + " " + path.string() + ": " + Reason(error));
}

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    // Without an absolute HOME, the user database entry of the current user decides.
    const passwd* entry = getpwuid(getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
        return entry->pw_dir;
    }
    throw FileError("Cannot find the home folder: HOME is not set");
}

// The XDG base folder from the variable, or the home-relative default. The XDG rules ignore a
// relative path in the variable.
std::filesystem::path BaseFolder(const char* variable, const char* homeRelativeDefault) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') {
        return value;
    }
    return HomeFolder() / homeRelativeDefault;
}

// A folder that already exists is no error, so this can be called before every write.
void CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw FileError("Cannot create the folder " + folder.string() + ": " + error.message());
    }
}

std::filesystem::path AppFolder(const std::filesystem::path& base, std::string_view app) {
    const std::string name(app.empty() ? BuildSettings::AppIdentifier : app);
    // The name must be one path component, so that the folder lies directly under base; a zero
    // byte would end the path early in the system calls.
    if (name == "." || name == ".." || name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
        throw FileError("Invalid app folder name '" + name + "'");
    }
    const std::filesystem::path folder = base / name;
    CreateFolder(folder);
    return folder;
}

// Owns one file descriptor, or none when it holds a negative value, as after a failed open; the
// callers test Get() for that.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    int Close() {
        const int result = fd_ >= 0 ? ::close(fd_) : 0;
        // Forgotten even when close fails, so that the destructor cannot close a number the system
        // may have given to another file.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

void WriteAll(int fd, std::string_view content, const std::filesystem::path& path) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot write", path, errno);
        }
        // write may take only part of the content, for instance 4096 of 10000 bytes; the loop goes
        // on with the rest.
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
    // The new content already stands under its name by now, so a folder that cannot be opened is
    // passed over without an error.
    const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) {
        ::fsync(fd.Get());
    }
}

// A file created beside its destination, removed again unless it was renamed into place.
class TemporaryFile {
public:
    // The file lies in the destination's folder because rename works only within one file system.
    // mkstemp overwrites the six X in path_ with the name it chose, so path_ must be declared, and
    // thus initialized, before fd_.
    explicit TemporaryFile(const std::filesystem::path& destination)
        : destination_(destination),
          path_((destination.parent_path() / ("." + destination.filename().string() + ".tmp-XXXXXX")).string()),
          fd_(::mkstemp(path_.data())) {
        if (fd_.Get() < 0) {
            Fail("Cannot create a temporary file beside", destination_, errno);
        }
    }
    ~TemporaryFile() {
        if (!renamed_) {
            ::unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void Write(std::string_view content) { WriteAll(fd_.Get(), content, path_); }

    void MoveIntoPlace() {
        // The content must reach the disk before the rename, or a crash could leave the
        // destination's name on an incomplete file. Closing comes before the rename as well, so
        // that an error it reports still leaves the old file in place.
        if (::fsync(fd_.Get()) != 0) {
            Fail("Cannot flush", path_, errno);
        }
        if (fd_.Close() != 0) {
            Fail("Cannot close", path_, errno);
        }
        if (::rename(path_.c_str(), destination_.c_str()) != 0) {
            Fail("Cannot replace", destination_, errno);
        }
        // Set only after the rename succeeded; on an earlier failure the destructor still removes
        // the temporary file.
        renamed_ = true;
    }

private:
    std::filesystem::path destination_;
    std::string path_;
    Descriptor fd_;
    bool renamed_ = false;
};

// The length the file keeps when everything after its last newline is cut off.
off_t EndOfLastLine(int fd, off_t size, const std::filesystem::path& path) {
    std::array<char, 4096> block{};
    // Walks backwards one block at a time, so a long file is read only as far as its last newline.
    // With 5000 bytes the first block starts at 904 and the next covers 0 to 904.
    for (off_t end = size; end > 0;) {
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(block.size()));
        const auto wanted = static_cast<std::size_t>(end - start);
        const ssize_t count = ::pread(fd, block.data(), wanted, start);
        if (count < 0 && errno == EINTR) continue;
        // A short read inside the known size, as when the file shrank meanwhile, sets no errno and
        // is reported as EIO.
        if (count != static_cast<ssize_t>(wanted)) Fail("Cannot read", path, count < 0 ? errno : EIO);
        const auto last = std::find(std::make_reverse_iterator(block.begin() + count), block.rend(), '\n');
        // The base of a reverse iterator is one past the character found, so the newline is kept:
        // "abc\ndefghi" gives 4.
        if (last != block.rend()) return start + static_cast<off_t>(last.base() - block.begin());
        end = start;
    }
    return 0;
}

// A bare file name has an empty parent path, which can be neither created nor opened; "." stands
// for the same folder.
std::filesystem::path ParentOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::filesystem::path DataFolder(std::string_view app) { return AppFolder(BaseFolder("XDG_DATA_HOME", ".local/share"), app); }

std::filesystem::path CacheFolder(std::string_view app) { return AppFolder(BaseFolder("XDG_CACHE_HOME", ".cache"), app); }

std::string ReadFile(const std::filesystem::path& file) {
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        Fail("Cannot open", file, errno);
    }
    std::string content;
    char buffer[64 * 1024];
    for (;;) {
        // Reads until the end is reported instead of asking for the size first, so a file that
        // grows meanwhile is still read to its end.
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count == 0) {
            return content;
        }
        if (count < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read", file, errno);
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
    if (!file.has_filename()) {
        throw FileError("Cannot write " + file.string() + ": not a file name");
    }
    CreateFolder(ParentOf(file));
    // Until MoveIntoPlace renames it, a failure leaves the existing file untouched.
    TemporaryFile temporary(ParentOf(file) / file.filename());
    temporary.Write(content);
    temporary.MoveIntoPlace();
    SyncFolder(ParentOf(file));
}

void AppendWhole(const std::filesystem::path& file, std::string_view text) {
    const Descriptor fd(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    if (fd.Get() < 0) {
        Fail("Cannot open", file, errno);
    }
    // Marks where to cut if the write fails. It holds only while nobody else appends during this
    // call, since a cut would drop their text too.
    const off_t before = ::lseek(fd.Get(), 0, SEEK_END);
    if (before < 0) {
        Fail("Cannot find the end of", file, errno);
    }
    try {
        WriteAll(fd.Get(), text, file);
    } catch (const FileError&) {
        // Shrinking takes no room, so even a full disk lets the part already written go again.
        if (::ftruncate(fd.Get(), before) != 0) {
            // When the cut fails as well, its error replaces that of the write, and part of the
            // text may remain in the file.
            Fail("Cannot cut back", file, errno);
        }
        throw;
    }
}

void DropCutLastLine(const std::filesystem::path& file) {
    const Descriptor fd(::open(file.c_str(), O_RDWR | O_CLOEXEC));
    if (fd.Get() < 0) {
        // The open does not ask for creation, so a missing file ends here and stays missing.
        if (errno == ENOENT) return;
        Fail("Cannot open", file, errno);
    }
    const off_t size = ::lseek(fd.Get(), 0, SEEK_END);
    if (size < 0) {
        Fail("Cannot find the end of", file, errno);
    }
    const off_t keep = EndOfLastLine(fd.Get(), size, file);
    // An empty file or one ending in a newline has keep equal to size and is not touched; a file
    // without a newline is emptied.
    if (keep < size && ::ftruncate(fd.Get(), keep) != 0) {
        Fail("Cannot cut", file, errno);
    }
}

}  // namespace Platform::Files
