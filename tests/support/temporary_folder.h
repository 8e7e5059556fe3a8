// A fresh, empty folder under the system's temporary folder, removed with everything in it when
// the object goes away. Tests that write files use one each, so runs never see each other's files.
#pragma once

#include <filesystem>
#include <string_view>

namespace TestSupport {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // A path inside the folder (nothing is created).
    std::filesystem::path operator/(std::string_view relative) const { return path_ / relative; }

private:
    std::filesystem::path path_;
};

}  // namespace TestSupport
