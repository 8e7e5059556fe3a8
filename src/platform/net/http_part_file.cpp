/*
 * Receives a download into a neighbouring ".part" file and renames it over the destination once it
 * is complete. Open creates the file and hands its descriptor to a PartFile; Write appends,
 * Truncate starts again, and Commit ends the writing. Ownership of the descriptor and of the
 * partial file moves with the object, and the destructor cleans up whatever was not committed.
 */
#include "platform/net/http_part_file.h"

#include "platform/base/log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Platform::Http {
namespace {

std::filesystem::path PartPath(const std::filesystem::path& destination) {
    std::filesystem::path part = destination;
    // Appends to the file name itself: "a/b.zip" becomes "a/b.zip.part", in the same directory.
    part += ".part";
    return part;
}

}  // namespace

std::optional<PartFile> PartFile::Open(const std::filesystem::path& destination) {
    const std::filesystem::path part = PartPath(destination);
    std::error_code error;
    if (destination.has_parent_path()) {
        // The error is not looked at here: if the directory is still missing, the open below fails
        // and is logged.
        std::filesystem::create_directories(destination.parent_path(), error);
    }
    // O_TRUNC drops what an earlier run may have left; O_CLOEXEC keeps the descriptor out of
    // programs this process executes.
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning("Cannot create the download file " + part.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    return PartFile(destination, part, fd);
}

PartFile::PartFile(std::filesystem::path destination, std::filesystem::path part, int fd)
    : destination_(std::move(destination)), part_(std::move(part)), fd_(fd) {}

// The source is left with no descriptor and marked committed, so its destructor neither closes nor
// deletes what now belongs to the new object.
PartFile::PartFile(PartFile&& other) noexcept
    : destination_(std::move(other.destination_)), part_(std::move(other.part_)),
      fd_(std::exchange(other.fd_, -1)), committed_(std::exchange(other.committed_, true)) {}

PartFile::~PartFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    if (!committed_) {
        ::unlink(part_.c_str());
    }
}

void PartFile::Warn(std::string_view what) const {
    Log::Warning(std::string(what) + " " + part_.string() + ": " + std::strerror(errno));
}

bool PartFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // write may accept part of the data: if 600 of 1000 bytes go out, the loop goes on with
        // the other 400.
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Warn("Cannot write the download file");
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool PartFile::Truncate() {
    // ftruncate leaves the write position where it was, so without the seek the next write would
    // leave a gap of zeros at the front.
    if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0) {
        Warn("Cannot empty the download file");
        return false;
    }
    return true;
}

bool PartFile::Commit() {
    // The content is flushed before the rename, so the final name does not appear ahead of its
    // data. The exchange keeps the destructor from closing the descriptor again.
    if (::fsync(fd_) != 0 || ::close(std::exchange(fd_, -1)) != 0) {
        Warn("Cannot flush the download file");
        return false;
    }
    if (::rename(part_.c_str(), destination_.c_str()) != 0) {
        Warn("Cannot move the download into place from");
        return false;
    }
    committed_ = true;
    return true;
}

}  // namespace Platform::Http
