// Runs test code in a child process for which a folder can be read but not written, as a
// read-only data folder looks to the game. Write rights do not stop root, so under root the child
// becomes the unprivileged user "nobody" instead of losing the rights.
#pragma once

#include <filesystem>
#include <functional>

namespace TestSupport {

// The exit code of a child that could not be kept from writing (no user to become, no right to
// change user); the test should skip, saying so.
inline constexpr int FolderStayedWritable = 77;

// Runs `body` in a child for which `folder` and all below it are read-only; `root` (which holds
// `folder`) and all below it are made readable for the user the child becomes. Answers the
// exit code of `body`, FolderStayedWritable, or minus the signal that ended the child. The rights
// are given back afterwards.
int RunWithReadOnlyFolder(const std::filesystem::path& root, const std::filesystem::path& folder,
                          const std::function<int()>& body);

}  // namespace TestSupport
