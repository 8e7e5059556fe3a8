// The namespace-qualified name of a type in dotted form ("Korvane.Core.Storage.CookiesStorage"),
// as the single-instance objects are named.
#pragma once

#include <string>
#include <string_view>

namespace Korvane::Core::Utilities {

namespace Detail {

template <typename T>
constexpr std::string_view DecoratedName() {
    return __PRETTY_FUNCTION__;
}

// Both gcc and clang spell the decorated name as "... [with T = Name; ...]" or "... [T = Name]".
constexpr std::string_view UndecoratedName(std::string_view decorated) {
    constexpr std::string_view marker = "T = ";
    const auto start = decorated.find(marker) + marker.size();
    const auto end = decorated.find_first_of(";]", start);
    return decorated.substr(start, end - start);
}

}  // namespace Detail

template <typename T>
std::string QualifiedTypeName() {
    const std::string_view name = Detail::UndecoratedName(Detail::DecoratedName<T>());
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted.push_back('.');
            ++i;
        } else {
            dotted.push_back(name[i]);
        }
    }
    return dotted;
}

}  // namespace Korvane::Core::Utilities
