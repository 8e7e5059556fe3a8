/*
 * Loads one secret from a small text file and checks its form before handing it on. Both readers
 * go through ReadTrimmed, which looks at the size first, then reads and strips the surrounding
 * white space, so their own checks see just the secret. File system errors and a wrong form alike
 * reach the caller as SecretFileError.
 */
#include "secret_file.h"

#include "platform/base/files.h"

#include <algorithm>
#include <cctype>

namespace LevelServer {
namespace {

constexpr std::size_t ContentKeyDigits = 32;
// A secret file is a line of text; anything much larger is the wrong file.
constexpr std::uintmax_t MaxSecretFileSize = 4096;

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string ReadTrimmed(const std::filesystem::path& file) {
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(file, sizeError);
    if (sizeError) {
        throw SecretFileError("cannot read " + file.string() + ": " + sizeError.message());
    }
    // Checked before the read, so an oversized file is turned away without being loaded; exactly
    // 4096 bytes still pass.
    if (size > MaxSecretFileSize) {
        throw SecretFileError(file.string() + " is too large for a secret file");
    }
    std::string text;
    try {
        text = Platform::Files::ReadFile(file);
    } catch (const Platform::Files::FileError& error) {
        throw SecretFileError(error.what());
    }
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
    // base() of the reverse search is one past the last non-blank character. In a text of blanks
    // alone, first is the end and last the beginning, so the comparison below yields an empty
    // string instead of a reversed range.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace

std::string ReadTokenFile(const std::filesystem::path& file) {
    std::string token = ReadTrimmed(file);
    if (token.empty()) {
        throw SecretFileError("the token file " + file.string() + " is empty");
    }
    const bool printable = std::all_of(token.begin(), token.end(), [](char c) {
        // Bytes from 0x80 up fail either way: as negative values where char is signed, by the
        // upper bound where it is not.
        return c > ' ' && c < 0x7f;
    });
    if (!printable) {
        throw SecretFileError("the token in " + file.string() +
                              " must be printable ASCII without spaces");
    }
    return token;
}

std::string ReadContentKeyFile(const std::filesystem::path& file) {
    std::string key = ReadTrimmed(file);
    const bool hex = std::all_of(key.begin(), key.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    });
    // all_of holds for an empty text, so it is the size that refuses an empty file.
    if (key.size() != ContentKeyDigits || !hex) {
        throw SecretFileError("the content key in " + file.string() +
                              " must be 32 hexadecimal digits");
    }
    return key;
}

}  // namespace LevelServer
