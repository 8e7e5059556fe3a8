// Arbitrary bytes as the body of an answers post to the level server: it reads as a post or is
// refused as a malformed body (which the server answers with 400), nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "answer_post.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    try {
        LevelServer::ParseAnswerPost(body);
    } catch (const LevelServer::MalformedBody&) {
    }
    return 0;
}
