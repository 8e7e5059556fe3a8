/*
 * Maps requests to the catalogue, the post writer and the static folder. Screen checks the token
 * from the headers alone; Handle then runs Route and turns whatever it throws into an error reply.
 * Reads are answered on the spot, while answers and votes are replied to from the writer's
 * callback. Each route must throw before it replies, because a reply may be given only once.
 */
#include "level_api.h"

#include "answer_post.h"
#include "request_line.h"

#include "platform/base/log.h"

#include <stdexcept>

namespace LevelServer {
namespace {

constexpr std::string_view ApiPrefix = "/v8/";
constexpr std::string_view StaticPrefix = "/static/";
constexpr std::string_view LevelPattern = "/v8/levels/rank/*/lang/*/country/*";
// The first wildcard admits any word, so Route still has to check that it is like or dislike.
constexpr std::string_view VotePattern = "/v8/levels/*/*";
constexpr std::string_view AnswersPath = "/v8/answers";

// A request that ends with an error status; the message is safe to show the client.
class HttpError : public std::runtime_error {
public:
    HttpError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int Status() const { return status_; }

private:
    int status_;
};

}  // namespace

// The catalogue and the writer are held by reference and must outlive this object. Without a
// static root, static_ stays empty and each static request gets a 404.
LevelApi::LevelApi(LevelCatalogue& catalogue, PostWriter& posts, std::string_view token,
                   const std::optional<std::filesystem::path>& staticRoot)
    : catalogue_(catalogue), posts_(posts), token_(token) {
    if (staticRoot) {
        static_.emplace(*staticRoot);
    }
}

std::optional<HttpResponse> LevelApi::Screen(const HttpRequest& head) {
    // Paths outside /v8/, such as the static files, need no token.
    if (head.path.starts_with(ApiPrefix) && !token_.Accepts(head.authorization)) {
        HttpResponse refused = ErrorResponse(401, "a valid bearer token is required");
        refused.headers.emplace_back("WWW-Authenticate", "Bearer");
        return refused;
    }
    return std::nullopt;
}

// Turns what a route throws into its status and message, so that no request ends the server.
void LevelApi::Handle(HttpRequest request, Reply reply) {
    try {
        // Route gets the reply by reference, so it is still usable in the handlers below when a
        // route throws.
        Route(request, reply);
    } catch (const HttpError& error) {
        // Must be caught before std::exception, its base class, or every 400 and 404 would become
        // a 500.
        reply(ErrorResponse(error.Status(), error.what()));
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("request failed: ") + error.what());
        // The detail goes to the log only; the client gets a fixed text.
        reply(ErrorResponse(500, "internal error"));
    }
}

// Matches method and path together, so a known path with the wrong method ends in the same 404 as
// an unknown one.
void LevelApi::Route(const HttpRequest& request, const Reply& reply) {
    const bool get = request.method == "GET";
    const bool post = request.method == "POST";
    if (get) {
        if (const auto level = MatchPath(request.path, LevelPattern)) {
            reply(GetLevel(*level));
            return;
        }
        if (request.path.starts_with(StaticPrefix)) {
            // "/static/img/a.png" is looked up as "img/a.png".
            reply(GetStatic(std::string_view(request.path).substr(StaticPrefix.size())));
            return;
        }
    }
    if (post && request.path == AnswersPath) {
        PostAnswers(request.body, reply);
        return;
    }
    if (post) {
        const auto vote = MatchPath(request.path, VotePattern);
        if (vote && (vote->at(0) == "like" || vote->at(0) == "dislike")) {
            Vote(vote->at(0), vote->at(1), reply);
            return;
        }
    }
    throw HttpError(404, "not found");
}

// Takes the pattern's wildcards in order: for /v8/levels/rank/3/lang/en/country/FR these are "3",
// "en" and "FR".
HttpResponse LevelApi::GetLevel(const std::vector<std::string_view>& rankLangCountry) {
    const std::optional<std::int32_t> rank = ParseRank(rankLangCountry.at(0));
    if (!rank) {
        throw HttpError(400, "the rank must be a non-negative decimal number");
    }
    const std::shared_ptr<const ServedLevel> level =
        catalogue_.Find(rankLangCountry.at(1), rankLangCountry.at(2), *rank);
    if (!level) {
        // A rank with no level is a normal outcome, told apart from a malformed rank by 204
        // against 400.
        return EmptyResponse(204);
    }
    HttpResponse response;
    response.contentType = "application/json";
    // The JSON text was built when the catalogue was loaded; here it is only copied.
    response.body = level->record;
    return response;
}

// The body is parsed before the level is looked up, so a malformed body gives 400 whatever id it
// names.
void LevelApi::PostAnswers(const std::string& body, const Reply& reply) {
    AnswerPost post;
    try {
        post = ParseAnswerPost(body);
    } catch (const MalformedBody& error) {
        throw HttpError(400, error.what());
    }
    if (!catalogue_.HasLevel(post.idLevel)) {
        throw HttpError(404, "no level has this id");
    }
    Store(std::move(post), reply);
}

void LevelApi::Vote(std::string_view kind, std::string_view idLevel, const Reply& reply) {
    if (!catalogue_.HasLevel(idLevel)) {
        throw HttpError(404, "no level has this id");
    }
    // The id is copied into the post because the view does not own its text, and the post may be
    // written after the request is gone.
    Store(VotePost{std::string(idLevel), kind == "like"}, reply);
}

void LevelApi::Store(PlayerPost post, const Reply& reply) {
    // The reply is captured by copy: the reference leads to Handle's parameter, which may be gone
    // when the writer calls back.
    posts_.Submit(std::move(post), [reply](bool stored) {
        reply(stored ? EmptyResponse(204) : ErrorResponse(500, "the post could not be stored"));
    });
}

HttpResponse LevelApi::GetStatic(std::string_view relativePath) const {
    if (!static_) {
        throw HttpError(404, "no static files are served");
    }
    const StaticFile found = static_->Find(relativePath);
    if (found.lookup == StaticLookup::Rejected) {
        throw HttpError(400, "the path must stay inside the static folder");
    }
    if (found.lookup == StaticLookup::Missing) {
        throw HttpError(404, "no such file");
    }
    HttpResponse response;
    response.contentType = std::string(ContentTypeFor(found.file));
    // Only the path is set; the content is read while the response is being sent.
    response.file = found.file;
    return response;
}

}  // namespace LevelServer
