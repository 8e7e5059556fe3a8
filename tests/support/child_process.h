// Test code run in a forked child process, for what must not touch the test process itself: a
// kill, a file-size limit, a change of user.
#pragma once

#include <cstddef>
#include <functional>

namespace TestSupport {

// Runs `body` in a child and answers how the child ended: the exit code `body` returned, or minus
// the signal that ended it.
int RunInChild(const std::function<int()>& body);

// For the rest of a child's life no file may grow past `bytes`, as on a full disk: a write that
// would grow one fails instead of ending the process.
void LimitFileSize(std::size_t bytes);

}  // namespace TestSupport
