/*
 * Forks, runs the test code in the child and turns its wait status into one number in the parent.
 */
#include "child_process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace TestSupport {

int RunInChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    // _exit leaves stdio buffers copied from the parent unflushed, so its pending output is not
    // written twice.
    if (child == 0) ::_exit(body());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

void LimitFileSize(std::size_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace TestSupport
