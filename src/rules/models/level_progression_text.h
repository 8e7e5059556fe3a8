// The saved text of a progression record, kept up to date as the record grows: each list entry is
// encoded once, when it first appears, so the text after the thousandth guess costs no more to
// bring up to date than after the first. The text is exactly LevelProgressionRecord::ToJson's.
#pragma once

#include <cstddef>
#include <string>

#include "rules/models/level_progression_record.h"

namespace Vantle::Models {

class LevelProgressionText {
public:
    // Encodes what `record` holds beyond the previous call: its lists are taken to have only grown
    // since then (call Forget when they were replaced); the short members are compared each time.
    void Update(const LevelProgressionRecord& record);
    // Starts afresh at the next Update.
    void Forget();
    // The JSON object as of the last Update.
    std::string Text() const;

private:
    // The encoded entries of one list, comma-separated, and how many there are.
    struct EncodedList {
        std::size_t count = 0;
        std::string items;
    };

    void EncodeHead(const LevelProgressionRecord& record);

    LevelProgressionRecord head_;  // id, locale, state and script as last encoded; lists unused
    bool encoded_ = false;
    std::string headText_;
    EncodedList userAnswers_;
    EncodedList brutUserAnswers_;
    EncodedList indexAnswersFound_;
    EncodedList jokerLetters_;
};

}  // namespace Vantle::Models
