// The authoring tool behind `levelserver try`: one JSON request per line, one JSON answer per
// line, judged by the game's own rules.
//   {"locale":"en_US","text":"Crème  Brûlée"}                -> {"normalized":"cremebrulee"}
//   {"locale":"en_US","answers":[seven texts],"guess":"cats"} -> {"index":0,"rule":"plural"}
// A line that is not such a request answers {"error":"..."}.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace LevelServer {

std::string AnswerTryLine(std::string_view line);

// Answers every non-blank input line until the end of the input, flushing each answer.
void RunTryTool(std::istream& in, std::ostream& out);

}  // namespace LevelServer
