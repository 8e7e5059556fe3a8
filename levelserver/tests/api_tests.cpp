/*
 * Tests the HTTP API from the outside: each test starts its own RunningServer, sends requests and
 * checks the replies, often together with what the store holds afterwards. Client() sends the test
 * token unless it is given another. The tests rely on the levels a new server starts with, where
 * English ranks 0, 1 and 2 are en-001, en-002 and learn-colours. RawRequestStatus sends a request
 * written out by hand, for headers and bodies that a test must control byte by byte.
 */
#include "server_fixture.h"

#include "pack_import.h"

#include "build_settings.h"

#include "rules/models/level.h"
#include "rules/models/level_response.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "support/nested_json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using LevelServerTests::RawRequestStatus;
using LevelServerTests::RunningServer;
using LevelServerTests::TestToken;
using Vantle::Models::Level;
using Vantle::Models::LevelResponse;

constexpr const char* Json = "application/json";

// The rank stays text, so that a test can also ask for ranks that are not numbers. The country is
// fixed to US.
std::string LevelPath(std::string_view rank, std::string_view lang = "en") {
    return "/v8/levels/rank/" + std::string(rank) + "/lang/" + std::string(lang) + "/country/US";
}

// Without a response the result is null. Status 0 equals none of the expected ones, so the test
// fails with a readable value instead of a crash.
int StatusOf(const httplib::Result& result) { return result ? result->status : 0; }

// The guesses go in as raw JSON, brackets and quotes included, and the id is not escaped, so the
// caller answers for both.
std::string AnswersBody(std::string_view id, const std::string& guesses) {
    return R"({"idLevel":")" + std::string(id) + R"(","lang":"en","country":"US","answers":)" + guesses + "}";
}

std::u16string U(std::string_view text) { return Platform::Text::ToUtf16(text); }

TEST(LevelApi, EveryRouteAsksForTheBearerToken) {
    RunningServer server;
    struct Case {
        std::string token;
        int status;
    };
    // Besides no token and a wrong one, the right token is tried with a character added at its end
    // and with its first one cut off, so a comparison of just the beginning or the end would show.
    const std::vector<Case> cases = {
        {"", 401}, {"wrong-token", 401}, {std::string(TestToken) + "x", 401},
        {std::string(TestToken).substr(1), 401}, {std::string(TestToken), 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE("token '" + c.token + "'");
        const auto client = server.Client(c.token);
        EXPECT_EQ(StatusOf(client->Get(LevelPath("0"))), c.status);
        // A post that succeeds has nothing to return and answers 204, where the get answers 200; a
        // refusal is the same for both.
        const int postStatus = c.status == 200 ? 204 : c.status;
        EXPECT_EQ(StatusOf(client->Post("/v8/answers", AnswersBody("en-001", "[]"), Json)), postStatus);
        EXPECT_EQ(StatusOf(client->Post("/v8/levels/like/en-001", "", Json)), postStatus);
    }
    // An unknown route below /v8 says nothing about itself without the token.
    EXPECT_EQ(StatusOf(server.Client("")->Get("/v8/nothing")), 401);
    // With the token the same path answers 404, which shows that the token is checked before the
    // route.
    EXPECT_EQ(StatusOf(server.Client()->Get("/v8/nothing")), 404);
}

TEST(LevelApi, TheSchemeNameIsCaseInsensitiveButTheTokenIsNot) {
    RunningServer server;
    // Asked for without a token, so that the header given with each request is the one under test.
    const auto client = server.Client("");
    httplib::Headers lower{{"Authorization", "bearer " + std::string(TestToken)}};
    EXPECT_EQ(StatusOf(client->Get(LevelPath("0"), lower)), 200);
    // TestToken must hold a lower-case letter, or its upper-case form would be the same token and
    // be accepted.
    std::string upperToken(TestToken);
    for (char& c : upperToken) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    httplib::Headers upper{{"Authorization", "Bearer " + upperToken}};
    EXPECT_EQ(StatusOf(client->Get(LevelPath("0"), upper)), 401);
    httplib::Headers basic{{"Authorization", "Basic " + std::string(TestToken)}};
    EXPECT_EQ(StatusOf(client->Get(LevelPath("0"), basic)), 401);
}

TEST(LevelApi, ServesEachLevelAsTheGameReadsIt) {
    RunningServer server;
    const auto client = server.Client();

    const auto normal = client->Get(LevelPath("0"));
    // ASSERT stops the test here, because the lines below read the response, which is null when
    // the connection failed.
    ASSERT_EQ(StatusOf(normal), 200);
    EXPECT_EQ(normal->get_header_value("Content-Type"), Json);
    // The body is read with LevelResponse and Level instead of being compared as text, so the test
    // shows that what the server writes is what those classes understand. The values expected
    // below repeat the levels the fixture loads and must change with them.
    const LevelResponse record = LevelResponse::FromJson(normal->body);
    EXPECT_EQ(record.id, "en-001");
    EXPECT_EQ(record.rank, 0);
    EXPECT_EQ(record.lang, "en");
    EXPECT_EQ(record.media, "Name something people do on a rainy day");
    EXPECT_TRUE(record.stats);
    EXPECT_EQ(record.indexBackground, 0);
    const Level level(record);
    EXPECT_EQ(level.State(), Level::Type::Normal);
    EXPECT_THAT(level.Answers(), testing::ElementsAre(U("Read a book"), U("Watch TV"), U("Sleep"),
                                                      U("Play games"), U("Bake"), U("Watch movies"),
                                                      U("Clean")));
    EXPECT_EQ(level.PreJoker(), 2);
    EXPECT_THAT(level.PreAnswers(), testing::ElementsAre(6));

    // The three ranks cover the three kinds of level, normal, predictive and learning, since Level
    // takes its state from the record.
    const Level predictive(LevelResponse::FromJson(client->Get(LevelPath("1"))->body));
    EXPECT_EQ(predictive.State(), Level::Type::Predictive);
    EXPECT_EQ(predictive.Id(), "en-002");
    EXPECT_FALSE(predictive.SendAnalytics());
    EXPECT_EQ(predictive.IndexBackground(), 1);

    const Level learning(LevelResponse::FromJson(client->Get(LevelPath("2"))->body));
    EXPECT_EQ(learning.State(), Level::Type::Learning);
    EXPECT_EQ(learning.Id(), "learn-colours");
    EXPECT_EQ(learning.IndexAnswers(), (std::vector<std::int32_t>{0, 1, -1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(learning.IndexBackground(), 5);
}

TEST(LevelApi, PastTheLastLevelOrForAnUnknownLanguageThereIsNoContent) {
    RunningServer server;
    const auto client = server.Client();
    // Ranks start at 0 and there are three English levels, so 3 is the first rank past the end.
    // 2147483647 is the largest signed 32-bit number: still a valid rank, where one more is
    // refused with 400.
    for (const std::string& path : {LevelPath("3"), LevelPath("2147483647"), LevelPath("0", "xx")}) {
        SCOPED_TRACE(path);
        const auto result = client->Get(path);
        EXPECT_EQ(StatusOf(result), 204);
        EXPECT_TRUE(result->body.empty());
    }
}

TEST(LevelApi, ACountryGetsItsRegionalPackElseItsLanguagesPlainOne) {
    RunningServer server;
    TestSupport::TemporaryFolder folder;
    // Writes a pack of equal levels with seven answers each. The head carries the language, region
    // and countries, and the theme tells in a reply which pack a level came from.
    const auto pack = [](const std::string& head, const std::string& theme, int levels) {
        std::string json = "{" + head + R"(, "levels": [)";
        for (int i = 0; i < levels; ++i) {
            json += std::string(i > 0 ? "," : "") + R"({"theme": ")" + theme + R"(", "mode": "normal", "answers": ["a1", "a2", "a3", "a4", "a5", "a6", "a7"]})";
        }
        return json + "]}";
    };
    // The packs go into the store of a server that is already running, so they have to be served
    // without a restart.
    LevelServer::ImportPacks(
        server.Store(),
        {LevelServerTests::WritePack(folder, "es.json", pack(R"("lang": "es")", "Spain", 2)),
         LevelServerTests::WritePack(folder, "es_419.json",
                                     pack(R"("lang": "es", "region": "419", "countries": ["MX", "AR"])", "Latin America", 1)),
         LevelServerTests::WritePack(folder, "pt_PT.json", pack(R"("lang": "pt", "region": "PT", "countries": ["PT", "AO"])", "Portugal", 1))},
        BuildSettings::ContentKey);
    const auto client = server.Client();
    struct Case {
        std::string path;
        int status;
        std::string id;
        std::string theme;
    };
    // An id is the pack's language, with its region if it has one, and the level's place counted
    // from 1: rank 0 for MX is es_419-001. The lower-case ar shows that the case of the country
    // does not matter, and AO that a region can hold countries other than the one it is named
    // after.
    const std::vector<Case> cases = {
        {"/v8/levels/rank/0/lang/es/country/MX", 200, "es_419-001", "Latin America"},
        {"/v8/levels/rank/0/lang/es/country/ar", 200, "es_419-001", "Latin America"},
        {"/v8/levels/rank/0/lang/es/country/ES", 200, "es-001", "Spain"},
        {"/v8/levels/rank/0/lang/es/country/IV", 200, "es-001", "Spain"},
        // The regional pack is the country's whole pack: past its end there is no level.
        {"/v8/levels/rank/1/lang/es/country/MX", 204, "", ""},
        {"/v8/levels/rank/1/lang/es/country/ES", 200, "es-002", "Spain"},
        {"/v8/levels/rank/0/lang/pt/country/AO", 200, "pt_PT-001", "Portugal"},
        // Portuguese has no plain pack here, and a country of another language's region counts for nothing.
        {"/v8/levels/rank/0/lang/pt/country/BR", 204, "", ""},
        {"/v8/levels/rank/0/lang/en/country/MX", 200, "en-001", "Name something people do on a rainy day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto result = client->Get(c.path);
        ASSERT_EQ(StatusOf(result), c.status);
        // A 204 has no body to parse.
        if (c.status != 200) continue;
        const LevelResponse record = LevelResponse::FromJson(result->body);
        EXPECT_EQ(record.id, c.id);
        EXPECT_EQ(record.media, c.theme);
        // Takes the two letters after "/lang/", which is six characters long. A level of a
        // regional pack therefore still reports es, not es_419.
        EXPECT_EQ(record.lang, c.path.substr(c.path.find("/lang/") + 6, 2));
    }
}

TEST(LevelApi, ALevelWithAlternativesDecryptsInTheGame) {
    RunningServer server;
    TestSupport::TemporaryFolder folder;
    LevelServer::ImportPacks(server.Store(),
                             {LevelServerTests::WritePack(folder, "fr.json", R"({"lang": "fr", "levels": [
        {"theme": "Animaux", "mode": "normal", "answers": ["Vache", "Cochon", "Poule", "Cheval", "Mouton", "Chèvre", "Canard"],
         "alternatives": [["La vache"], [], [], ["Chevaux"], [], [], []]}]})")},
                             BuildSettings::ContentKey);
    const auto result = server.Client()->Get("/v8/levels/rank/0/lang/fr/country/FR");
    ASSERT_EQ(StatusOf(result), 200);
    const Level level(LevelResponse::FromJson(result->body));
    // The alternatives as stored hold one list per answer, and the fourth list belongs to Cheval.
    EXPECT_EQ(level.Alternatives().at(3), (std::vector<std::u16string>{u"Chevaux"}));
    // The prepared alternatives are two parallel lists without the empty entries: "La vache"
    // becomes lavache with owner 0, and "Chevaux" becomes chevaux with owner 3, each owner being
    // the index of an answer.
    EXPECT_EQ(level.PreprocessAlternatives().forms, (std::vector<std::u16string>{u"lavache", u"chevaux"}));
    EXPECT_EQ(level.PreprocessAlternatives().owners, (std::vector<std::int32_t>{0, 3}));
}

TEST(LevelApi, ARankMustBeANonNegativeDecimalThatFits) {
    RunningServer server;
    const auto client = server.Client();
    // 2147483648 is one more than a signed 32-bit number holds, and the number of twenty nines
    // does not fit into 64 bits either, so a conversion that wraps around would show. The signs,
    // the fraction and the hexadecimal form are things that a lenient parser might accept.
    for (const char* rank : {"-1", "+1", "1.0", "0x1", "abc", "2147483648", "99999999999999999999", "1%20"}) {
        SCOPED_TRACE(rank);
        EXPECT_EQ(StatusOf(client->Get(LevelPath(rank))), 400);
    }
    // Leading zeros are allowed: 0003 is rank 3, valid but past the last level, and 001 is rank 1.
    EXPECT_EQ(StatusOf(client->Get(LevelPath("0003"))), 204);
    EXPECT_EQ(StatusOf(client->Get(LevelPath("001"))), 200);
}

TEST(LevelApi, PathSegmentsAreDecodedExactlyOnce) {
    RunningServer server;
    const auto client = server.Client();
    // The client must send the escapes just as they are written here, without encoding the path
    // itself.
    client->set_url_encode(false);
    // %30 is "0" and %65 is "e", so this asks for rank 0 in en.
    EXPECT_EQ(StatusOf(client->Get("/v8/levels/rank/%30/lang/%65n/country/US")), 200);
    // Decoded once, %2565 is the text "%65", a language that has no levels.
    EXPECT_EQ(StatusOf(client->Get("/v8/levels/rank/0/lang/%2565n/country/US")), 204);
    // %2D is the hyphen. The count in the store proves that the vote reached en-001 and was not
    // just accepted.
    EXPECT_EQ(StatusOf(client->Post("/v8/levels/like/en%2D001", "", Json)), 204);
    EXPECT_EQ(server.Store().Votes("en-001").likes, 1);
}

TEST(LevelApi, UnknownRoutesAndMethodsAreNotFound) {
    RunningServer server;
    const auto client = server.Client();
    // After the bare root, each request misses a known route by one detail: too few segments, one
    // too many, a method the route does not take, or a word other than like and dislike. The
    // client sends the token, so the answer is 404 and not 401.
    EXPECT_EQ(StatusOf(client->Get("/")), 404);
    EXPECT_EQ(StatusOf(client->Get("/v8/levels/rank/0/lang/en")), 404);
    EXPECT_EQ(StatusOf(client->Get("/v8/levels/rank/0/lang/en/country/US/extra")), 404);
    EXPECT_EQ(StatusOf(client->Get("/v8/answers")), 404);
    EXPECT_EQ(StatusOf(client->Post("/v8/levels/love/en-001", "", Json)), 404);
    EXPECT_EQ(StatusOf(client->Delete("/v8/levels/like/en-001")), 404);
}

TEST(LevelApi, PostedAnswersAreStoredInTheOrderTyped) {
    RunningServer server;
    const auto client = server.Client();
    // The accented letter and the capitals check that a guess is stored as it was typed, not in
    // its normal form.
    EXPECT_EQ(StatusOf(client->Post("/v8/answers", AnswersBody("en-001", R"(["SLEEP","NAP","Crème"])"), Json)), 204);
    // An empty list is a post as well. It is stored as an entry without guesses, and the stats
    // report counts it as a play.
    EXPECT_EQ(StatusOf(client->Post("/v8/answers", AnswersBody("en-001", "[]"), Json)), 204);
    EXPECT_EQ(server.Store().AnswerPosts("en-001"),
              (std::vector<std::vector<std::string>>{{"SLEEP", "NAP", "Crème"}, {}}));
    EXPECT_EQ(StatusOf(client->Post("/v8/answers", AnswersBody("no-such-level", R"(["X"])"), Json)), 404);
    EXPECT_TRUE(server.Store().AnswerPosts("no-such-level").empty());
}

TEST(LevelApi, MalformedAnswerBodiesAreRefused) {
    RunningServer server;
    const auto client = server.Client();
    // The list runs from text that is no JSON, through wrong root types and missing or mistyped
    // members, to harder input: the byte 0xff, which cannot occur in UTF-8, and 1e999, which is
    // too large for a double. The last body is complete apart from its extra member, so the deep
    // nesting alone must cause the refusal.
    const std::vector<std::string> bodies = {
        "", "{", "[]", "null", R"({"idLevel":"en-001"})",
        R"({"idLevel":1,"lang":"en","country":"US","answers":[]})",
        R"({"idLevel":"en-001","lang":"en","country":"US","answers":"SLEEP"})",
        R"({"idLevel":"en-001","lang":"en","country":"US","answers":["SLEEP",2]})",
        "{\"idLevel\":\"en-001\",\"lang\":\"en\",\"country\":\"US\",\"answers\":[\"\xff\"]}",
        R"({"idLevel": 1e999})",
        R"({"idLevel":"en-001","lang":"en","country":"US","answers":["SLEEP"],"extra":)" + TestSupport::TooDeepArrays() + "}"};
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        EXPECT_EQ(StatusOf(client->Post("/v8/answers", body, Json)), 400);
    }
    // Some bodies hold a usable guess beside the bad part, such as SLEEP next to 2; nothing of
    // them may be kept.
    EXPECT_TRUE(server.Store().AnswerPosts("en-001").empty());
}

TEST(LevelApi, BodiesAreCappedAndTheirSizeMustBeKnown) {
    RunningServer server;
    // The body is well formed and names a known level, so its size alone leads to the 413.
    const std::string huge = AnswersBody("en-001", "[\"" + std::string(70 * 1024, 'A') + "\"]");
    EXPECT_EQ(StatusOf(server.Client()->Post("/v8/answers", huge, Json)), 413);
    const std::string auth = "Authorization: Bearer " + std::string(TestToken) + "\r\n";
    // The chunked body is a chunk of two bytes, {}, and the empty chunk that ends it. It gives no
    // length in advance, which is what 411 reports.
    EXPECT_EQ(RawRequestStatus(server.Port(), "POST /v8/answers HTTP/1.1\r\nHost: x\r\n" + auth +
                                                  "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"),
              411);
    // The two bytes are not gzip data at all; the header by itself must bring the 415, before the
    // body is read as JSON.
    EXPECT_EQ(RawRequestStatus(server.Port(), "POST /v8/answers HTTP/1.1\r\nHost: x\r\n" + auth +
                                                  "Content-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}"),
              415);
    EXPECT_TRUE(server.Store().AnswerPosts("en-001").empty());
}

TEST(LevelApi, VotesAreStoredAndNeedAKnownLevel) {
    RunningServer server;
    const auto client = server.Client();
    // The same client votes twice and both votes count, so the expected number of likes is 2.
    EXPECT_EQ(StatusOf(client->Post("/v8/levels/like/en-001", "", Json)), 204);
    EXPECT_EQ(StatusOf(client->Post("/v8/levels/like/en-001", "", Json)), 204);
    EXPECT_EQ(StatusOf(client->Post("/v8/levels/dislike/en-001", "", Json)), 204);
    EXPECT_EQ(StatusOf(client->Post("/v8/levels/dislike/learn-colours", "", Json)), 204);
    EXPECT_EQ(StatusOf(client->Post("/v8/levels/like/abc", "", Json)), 404);
    EXPECT_EQ(server.Store().Votes("en-001").likes, 2);
    EXPECT_EQ(server.Store().Votes("en-001").dislikes, 1);
    EXPECT_EQ(server.Store().Votes("learn-colours").dislikes, 1);
    // Asking for the votes of an unknown level gives zeros, not an error.
    EXPECT_EQ(server.Store().Votes("abc").likes, 0);
}

TEST(LevelApi, AVoteWithoutAnyBodyIsAnsweredAtOnce) {
    RunningServer server;
    const std::string auth = "Authorization: Bearer " + std::string(TestToken) + "\r\n";
    // No Content-Length means an empty body; the server must not wait for one.
    EXPECT_EQ(RawRequestStatus(server.Port(), "POST /v8/levels/dislike/en-002 HTTP/1.1\r\nHost: x\r\n" +
                                                  auth + "\r\n"),
              204);
    // The same missing body is read as empty here too, but answers need a JSON object, so the
    // reply is 400. It is not 411, which is left for a body of unknown length.
    EXPECT_EQ(RawRequestStatus(server.Port(), "POST /v8/answers HTTP/1.1\r\nHost: x\r\n" + auth + "\r\n"),
              400);
    EXPECT_EQ(server.Store().Votes("en-002").dislikes, 1);
}

TEST(LevelApi, ALogLinePerRequestWithoutTheToken) {
    // The capture is created before the server and outlives it. The inner block ends the server
    // before the checks, since request lines are written by a thread of their own and may still be
    // pending while it runs.
    Platform::Log::Capture capture;
    {
        RunningServer server;
        server.Client()->Get(LevelPath("0"));
        // %0A is a line break within the language. No level has such a language, so the status is
        // 204, and the log must show the break as the four characters \x0a.
        server.Client()->Get("/v8/levels/rank/0/lang/e%0An/country/US");
    }
    EXPECT_TRUE(capture.Contains(Platform::Log::Level::Info,
                                 "127.0.0.1 \"GET /v8/levels/rank/0/lang/en/country/US\" 200"));
    // A decoded line break cannot start a forged log line.
    EXPECT_TRUE(capture.Contains(Platform::Log::Level::Info,
                                 "127.0.0.1 \"GET /v8/levels/rank/0/lang/e\\x0an/country/US\" 204"));
    // Both requests carried the token, so each line logged for them could have held it.
    for (const auto& entry : capture.Entries()) {
        EXPECT_EQ(entry.message.find(TestToken), std::string::npos) << entry.message;
    }
}

TEST(LevelApi, ManyClientsAtOnceAreAllServed) {
    RunningServer server;
    constexpr int Clients = 12;
    constexpr int RequestsEach = 20;
    // Atomic, because all the client threads add to it. It is compared once, after they have been
    // joined.
    std::atomic<int> failures{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < Clients; ++c) {
        clients.emplace_back([&server, &failures, c] {
            // Each thread has a client of its own, so the requests really overlap instead of
            // taking turns on one connection.
            const auto client = server.Client();
            for (int i = 0; i < RequestsEach; ++i) {
                // Keeps to the three existing ranks and starts neighbouring clients at different
                // ones: client 1 asks for 1, 2, 0 and so on.
                const std::string rank = std::to_string((c + i) % 3);
                const std::string guess = "[\"G" + std::to_string(c) + "-" + std::to_string(i) + "\"]";
                if (StatusOf(client->Get(LevelPath(rank))) != 200 ||
                    StatusOf(client->Post("/v8/answers", AnswersBody("en-001", guess), Json)) != 204) {
                    ++failures;
                }
            }
        });
    }
    // The threads use the server and the counter by reference and must end before either is read
    // or destroyed; destroying a thread that was not joined would also end the process.
    for (std::thread& client : clients) {
        client.join();
    }
    EXPECT_EQ(failures, 0);
    // 12 clients with 20 posts each make 240 entries, so a post lost between concurrent writes
    // would show even if it had been answered with 204.
    EXPECT_EQ(server.Store().AnswerPosts("en-001").size(), static_cast<std::size_t>(Clients * RequestsEach));
}

TEST(LevelApi, ALongPathIsServedAndAnOverlongOneRefused) {
    RunningServer server;
    const auto client = server.Client();
    // Route matching by regular expression must survive a long segment.
    EXPECT_EQ(StatusOf(client->Get(LevelPath("0", std::string(7000, 'e')))), 204);
    // The bound on the length of a path lies between these two requests. The long language above
    // is merely unknown and gives 204, while this one is refused for its length.
    EXPECT_EQ(StatusOf(client->Get(LevelPath("0", std::string(9000, 'e')))), 414);
    // An ordinary request from the same client shows that the server goes on working after the
    // refusal.
    EXPECT_EQ(StatusOf(client->Get(LevelPath("0"))), 200);
}

}  // namespace
