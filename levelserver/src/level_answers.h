// The answers of a stored level in the forms the game judges them, so that the authoring tools
// (try, stats) judge a guess exactly as the game would under a player's locale.
#pragma once

#include "level_store.h"

#include "rules/answer_judge.h"
#include "rules/models/answer_alternatives.h"
#include "rules/models/locale.h"

#include <string>
#include <string_view>
#include <vector>

namespace LevelServer {

class LevelAnswers {
public:
    // A normal or predictive level; the normal forms follow the locale's culture, as in the game.
    LevelAnswers(const StoredLevel& level, const Vantle::Models::Locale& locale);

    // Judges a normalised guess with the game's rules, alternatives included.
    Vantle::Controllers::AnswerMatch Judge(std::u16string_view guess) const;
    // The display text of an answer, by index.
    const std::u16string& Answer(std::int32_t index) const { return answers_.at(static_cast<std::size_t>(index)); }

private:
    Vantle::Models::Locale locale_;
    std::vector<std::u16string> answers_;
    std::vector<std::u16string> normalAnswers_;
    Vantle::Models::AlternativeForms alternatives_;
};

}  // namespace LevelServer
