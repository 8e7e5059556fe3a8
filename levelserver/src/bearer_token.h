// The check of the "Authorization: Bearer <token>" header every API request carries.
#pragma once

#include <string>
#include <string_view>

namespace LevelServer {

class BearerToken {
public:
    // std::invalid_argument for an empty token.
    explicit BearerToken(std::string_view token);

    // True when the header value is the bearer scheme followed by this token. The comparison
    // takes the same time whatever the value, so the token cannot be guessed byte by byte.
    bool Accepts(std::string_view authorizationHeader) const;

private:
    std::string digest_;
};

}  // namespace LevelServer
