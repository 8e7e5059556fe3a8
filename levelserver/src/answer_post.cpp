/*
 * Turns the body of an answers post into an AnswerPost, checking from the outside in: valid JSON,
 * an object, the three text members, then the answers array. The first check to fail throws
 * MalformedBody, so no partial post is returned.
 */
#include "answer_post.h"

#include <nlohmann/json.hpp>

#include "platform/base/json_text.h"

namespace LevelServer {
namespace {

using nlohmann::json;

// A missing member and one of another type, null included, are refused alike; an empty string
// passes.
std::string RequireText(const json& body, const char* member) {
    const auto found = body.find(member);
    if (found == body.end() || !found->is_string()) {
        throw MalformedBody(std::string(member) + " must be a string");
    }
    return found->get<std::string>();
}

}  // namespace

AnswerPost ParseAnswerPost(std::string_view text) {
    json body;
    try {
        body = Platform::Json::Parse(text);
    } catch (const Platform::Json::ParseError&) {
        throw MalformedBody("the body is not valid JSON");
    }
    if (!body.is_object()) {
        throw MalformedBody("the body must be a JSON object");
    }
    AnswerPost post;
    post.idLevel = RequireText(body, "idLevel");
    post.lang = RequireText(body, "lang");
    post.country = RequireText(body, "country");
    const auto answers = body.find("answers");
    if (answers == body.end() || !answers->is_array()) {
        throw MalformedBody("answers must be an array of strings");
    }
    // An empty array passes, while one element that is not a string refuses the whole post.
    for (const json& answer : *answers) {
        if (!answer.is_string()) {
            throw MalformedBody("answers must be an array of strings");
        }
        post.answers.push_back(answer.get<std::string>());
    }
    return post;
}

}  // namespace LevelServer
