/*
 * Takes write access to a folder away inside a forked child, proves the loss with a trial file,
 * and runs the test code there. Under root the child changes user; otherwise it removes the write
 * bits. The parent waits for the child and then restores the owner's access.
 */
#include "read_only_folder.h"

#include "child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace TestSupport {

namespace {

using std::filesystem::perm_options;
using std::filesystem::perms;

constexpr uid_t Nobody = 65534;

// Visits `top` itself first, then what lies below; a folder is visited before the walk enters it,
// so rights added by the visit already count.
template <typename Visit>
void ForEachBelow(const std::filesystem::path& top, Visit visit) {
    std::error_code error;
    visit(top);
    for (std::filesystem::recursive_directory_iterator entry(top, error), end; !error && entry != end; entry.increment(error)) {
        visit(entry->path());
    }
}

void Change(const std::filesystem::path& path, perms rights, perm_options how) {
    std::error_code ignored;
    std::filesystem::permissions(path, rights, how, ignored);
}

bool CanCreateIn(const std::filesystem::path& folder) {
    const std::string probe = (folder / "write-probe").string();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// False when the child could not give up its rights.
bool TakeWriteRightsAway(const std::filesystem::path& root, const std::filesystem::path& folder) {
    if (::geteuid() == 0) {
        ForEachBelow(root, [](const std::filesystem::path& path) {
            // Folders also need the execute bit, without which the new user could not reach what
            // is inside them.
            Change(path, perms::others_read | (std::filesystem::is_directory(path) ? perms::others_exec : perms::none),
                   perm_options::add);
        });
        // The user goes last: once root is given up, the groups could no longer be changed.
        return ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
    }
    ForEachBelow(folder, [](const std::filesystem::path& path) { Change(path, perms::owner_write | perms::group_write | perms::others_write, perm_options::remove); });
    return true;
}

}  // namespace

int RunWithReadOnlyFolder(const std::filesystem::path& root, const std::filesystem::path& folder,
                          const std::function<int()>& body) {
    const int result = RunInChild([&] {
        return TakeWriteRightsAway(root, folder) && !CanCreateIn(folder) ? body() : FolderStayedWritable;
    });
    // Mode changes outlast the child, even one ended by a signal, so the parent undoes them here.
    ForEachBelow(folder, [](const std::filesystem::path& path) {
        Change(path, perms::owner_read | perms::owner_write | (std::filesystem::is_directory(path) ? perms::owner_exec : perms::none),
               perm_options::add);
    });
    return result;
}

}  // namespace TestSupport
