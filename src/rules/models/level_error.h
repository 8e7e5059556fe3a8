// A level record that cannot be played: malformed JSON, a member of the wrong type, an unknown
// mode or content that does not make seven answers or a valid script.
#pragma once

#include <stdexcept>

namespace Vantle::Models {

class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Vantle::Models
