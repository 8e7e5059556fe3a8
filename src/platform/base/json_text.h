// Reading JSON that comes from outside the program (a server's answer, a file on disk). Such a
// document may nest without end: the parser itself copes, but every recursive walk over the tree
// (dumping, copying, comparing) would overflow the stack, which no error handler can catch. So
// every reader parses here, where nesting deeper than any of our documents is refused up front.
#pragma once

#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform::Json {

// Objects and arrays nested deeper than this make a document unreadable; ours nest a few levels.
inline constexpr int MaxDepth = 32;

class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The document, or ParseError for text that is not JSON, a number no double holds (1e999), or
// objects and arrays nested deeper than MaxDepth.
nlohmann::json Parse(std::string_view text);

}  // namespace Platform::Json
