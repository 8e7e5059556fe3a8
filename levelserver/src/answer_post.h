// The body of POST /v8/answers: {"idLevel":…,"lang":…,"country":…,"answers":[…]}.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace LevelServer {

class MalformedBody : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AnswerPost {
    std::string idLevel;
    std::string lang;
    std::string country;
    std::vector<std::string> answers;  // raw guesses, in the order typed
};

// MalformedBody for text that is not such an object; unknown members are ignored.
AnswerPost ParseAnswerPost(std::string_view body);

}  // namespace LevelServer
