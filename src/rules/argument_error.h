// An argument that a function refuses, with the name of the argument, so that a caller's report
// can say which input was wrong without repeating the input (it may be a secret).
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Vantle::Appendix {

class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}

    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

}  // namespace Vantle::Appendix
