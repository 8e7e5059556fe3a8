// The routes of the level server: the /v8 API (levels by rank, posted guesses, votes) behind a
// bearer token, and the static file host under /static/. Levels come from memory; posts are
// answered once the writer has stored them.
#pragma once

#include "bearer_token.h"
#include "http_message.h"
#include "level_catalogue.h"
#include "post_writer.h"
#include "static_files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LevelServer {

class LevelApi final : public HttpHandler {
public:
    // std::invalid_argument for an empty token or a static root that is not a folder.
    LevelApi(LevelCatalogue& catalogue, PostWriter& posts, std::string_view token,
             const std::optional<std::filesystem::path>& staticRoot);

    // Refuses an API request without the token before its body is read.
    std::optional<HttpResponse> Screen(const HttpRequest& head) override;
    void Handle(HttpRequest request, Reply reply) override;

private:
    // Replies, or throws before replying.
    void Route(const HttpRequest& request, const Reply& reply);
    HttpResponse GetLevel(const std::vector<std::string_view>& rankLangCountry);
    void PostAnswers(const std::string& body, const Reply& reply);
    void Vote(std::string_view kind, std::string_view idLevel, const Reply& reply);
    void Store(PlayerPost post, const Reply& reply);
    HttpResponse GetStatic(std::string_view relativePath) const;

    LevelCatalogue& catalogue_;
    PostWriter& posts_;
    BearerToken token_;
    std::optional<StaticFolder> static_;
};

}  // namespace LevelServer
