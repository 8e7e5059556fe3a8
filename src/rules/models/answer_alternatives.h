// The other words that name an answer of a level ("kitten" for Cat, "chevaux" for Cheval), one list
// per answer in rank order. A level record carries them encrypted like its answers; the plaintext
// is a JSON array of one array of texts per answer, for example
// [["dogs","puppy"],["cats","kitten"],[],[],[],[],[]], so every text travels exactly as written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text.h"

namespace Vantle::Models {

// List i holds the alternatives of answer i.
using AlternativeLists = std::vector<std::vector<std::u16string>>;

// The alternatives in normal form, flattened for judging: forms[k] names the answer owners[k].
// Answers come in rank order, each answer's alternatives in the order written.
struct AlternativeForms {
    std::vector<std::u16string> forms;
    std::vector<std::int32_t> owners;

    static AlternativeForms Of(const AlternativeLists& lists, const Platform::Text::Culture& culture);
    bool operator==(const AlternativeForms&) const = default;
};

// Reads the plaintext. LevelError unless it is a JSON array of `answerCount` arrays of texts.
AlternativeLists ParseAlternativesContent(std::string_view utf8, std::size_t answerCount);
// The plaintext of UTF-8 lists, as ParseAlternativesContent reads it back.
std::string AlternativesContent(const std::vector<std::vector<std::string>>& lists);

}  // namespace Vantle::Models
