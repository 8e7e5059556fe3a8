// Reading the server's secrets (bearer token, content key) from files. Error messages name the file
// and what is wrong with it, never the content.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace LevelServer {

class SecretFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bearer token: the file's text without surrounding white space; it must be non-empty
// printable ASCII without spaces, since it travels in an HTTP header.
std::string ReadTokenFile(const std::filesystem::path& file);

// The content key: exactly 32 hexadecimal digits (AES-128) once surrounding white space is trimmed.
std::string ReadContentKeyFile(const std::filesystem::path& file);

}  // namespace LevelServer
