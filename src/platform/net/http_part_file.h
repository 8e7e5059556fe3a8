// A download's destination while it is being received: the body goes to "<file>.part", which
// becomes the file only on Commit. Destroyed uncommitted, it removes the partial file.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform::Http {

class PartFile {
public:
    // None (and a logged warning) when the partial file cannot be created.
    static std::optional<PartFile> Open(const std::filesystem::path& destination);
    PartFile(PartFile&& other) noexcept;
    PartFile& operator=(PartFile&&) = delete;
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;
    ~PartFile();

    bool Write(std::string_view bytes);
    // Empties the partial file (a redirect starts the body again).
    bool Truncate();
    // Flushes the partial file to disk and renames it to the destination.
    bool Commit();

private:
    PartFile(std::filesystem::path destination, std::filesystem::path part, int fd);
    void Warn(std::string_view what) const;

    std::filesystem::path destination_;
    std::filesystem::path part_;
    int fd_;
    bool committed_ = false;
};

}  // namespace Platform::Http
