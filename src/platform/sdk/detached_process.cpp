#include "platform/sdk/detached_process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace Platform::Sdk {

namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Resolved before forking, so that the child only calls what is safe between fork and exec.
std::optional<std::string> ResolveProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        if (program.front() == '/' && IsExecutableFile(program)) return program;
        return std::nullopt;
    }
    const char* path = std::getenv("PATH");
    const std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string_view folder = folders.substr(start, end - start);
        // Only absolute folders: an empty or relative entry would search the working folder.
        if (folder.starts_with('/')) {
            std::string candidate = std::string(folder) + "/" + program;
            if (IsExecutableFile(candidate)) return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

// The intermediate child forks the program and exits at once, so the program is adopted by the
// system's reaper; a failed exec reports its errno through the close-on-exec pipe, whose closing
// without data means the program runs.
[[noreturn]] void RunIntermediateChild(const char* program, char* const* argv, int reportFd) {
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
        ::setsid();
        ::execv(program, argv);
        const int error = errno;
        [[maybe_unused]] const ssize_t written = ::write(reportFd, &error, sizeof error);
        ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
}

}  // namespace

std::optional<std::string> StartDetachedProcess(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.front().empty()) return "no program to start";
    const std::optional<std::string> program = ResolveProgram(arguments.front());
    if (!program) return "cannot find the program " + arguments.front();

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return std::string("cannot start a process: ") + std::strerror(errno);
    const pid_t child = ::fork();
    if (child == 0) RunIntermediateChild(program->c_str(), argv.data(), report[1]);
    ::close(report[1]);
    if (child < 0) {
        ::close(report[0]);
        return std::string("cannot start a process: ") + std::strerror(errno);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got = 0;
    do {
        got = ::read(report[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "cannot start a process for " + arguments.front();
    if (got == static_cast<ssize_t>(sizeof execError)) return "cannot run " + arguments.front() + ": " + std::strerror(execError);
    return std::nullopt;
}

}  // namespace Platform::Sdk
