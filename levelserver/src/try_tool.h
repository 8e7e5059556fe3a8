// The authoring tool behind `levelserver try`: one JSON request per line, one JSON answer per
// line, judged by the game's own rules.
//   {"locale":"en_US","text":"Crème  Brûlée"}                -> {"normalized":"cremebrulee"}
//   {"locale":"en_US","answers":[seven texts],"guess":"cats"} -> {"index":0,"rule":"plural"}
//   {"level":"fr-002","locale":"fr_FR","guess":"chevaux"}     -> {"index":3,"rule":"alternative","answer":"Cheval"}
// The last form judges against a stored level's answers and alternatives. A line that is not such
// a request, or names a level the store does not hold, answers {"error":"..."}.
#pragma once

#include "level_store.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace LevelServer {

// Without a store, lines that name a level answer an error.
std::string AnswerTryLine(std::string_view line, LevelStore* store = nullptr);

// Answers every non-blank input line until the end of the input, flushing each answer.
void RunTryTool(std::istream& in, std::ostream& out, LevelStore* store = nullptr);

}  // namespace LevelServer
