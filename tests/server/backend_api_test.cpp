/*
 * Checks the requests BackendAPI sends and what its callbacks report, against a loopback server
 * with scripted answers. The fixture points the shared API instance at that server, and its
 * helpers start a call, step frames until the callback has run and hand back what it received.
 * Those frames leave the virtual clock standing, so the time-out tests move time only through the
 * host's Advance. Paths without a script serve as the 404 case.
 */
#include "server/backend_api.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "build_settings.h"
#include "rules/models/encrypted_content.h"
#include "rules/models/level_response.h"
#include "platform/base/log.h"
#include "platform/host/headless_host.h"
#include "support/network_frames.h"
#include "support/loopback_server.h"

namespace {

using Vantle::Data::BackendAPI;
using Vantle::Models::Level;
using Vantle::Models::Locale;
using TestSupport::ScriptedResponse;

// Compared with the whole Authorization header, so the scheme word and the space after it are
// checked too.
const std::string Bearer = "Bearer " + std::string(BuildSettings::LevelServerToken);

ScriptedResponse Answer(int status, std::string body = {}) {
    ScriptedResponse response;
    response.status = status;
    response.body = std::move(body);
    response.contentType = "application/json";
    return response;
}

// Builds a level record in which only the mode varies. The answers are encrypted as the API
// expects to receive them, so a test that reads them back also covers their decryption.
std::string LevelRecord(const std::string& mode) {
    Vantle::Models::LevelResponse record;
    record.id = "lvl-7";
    record.lang = "fr";
    record.media = "Un fruit rouge";
    record.mode = mode;
    record.answers = Vantle::Testing::EncryptContent("FRAISE,CERISE,POMME,TOMATE,FRAMBOISE,GROSEILLE,PASTEQUE");
    return record.ToJson();
}

// What one level request reported. The code starts at -1 because 0 is a real result, the one for a
// failed connection or a time-out; calls counts how often the callback ran.
struct LevelReply {
    std::optional<Level> level;
    std::optional<std::string> error;
    std::int64_t code = -1;
    int calls = 0;
};

struct PostReply {
    std::optional<std::string> error;
    int calls = 0;
};

class BackendAPITest : public testing::Test {
protected:
    // The API object is shared by all tests while the server is new for each, so the endpoint is
    // set every time. This also undoes the endpoint that the test of a missing server leaves
    // behind.
    BackendAPITest() { api_->SetEndpointURL(server_.Url("/v8")); }

    LevelReply FetchLevel(std::int32_t rank, const Locale& locale) {
        LevelReply reply;
        api_->GetLevel(rank, locale, [&reply](std::optional<Level> level, std::optional<std::string> error, std::int64_t code) {
            // The right-hand side is built in full before it is assigned, so reply.calls is still
            // the old count when 1 is added.
            reply = {std::move(level), std::move(error), code, reply.calls + 1};
        });
        EXPECT_TRUE(PumpUntil([&] { return reply.calls > 0; }));
        return reply;
    }

    // Takes the post as a function that receives the callback, so one helper can wait for answers
    // and ratings alike.
    PostReply Await(const std::function<void(BackendAPI::PostCallback)>& post) {
        PostReply reply;
        post([&reply](std::optional<std::string> error) { reply = {std::move(error), reply.calls + 1}; });
        EXPECT_TRUE(PumpUntil([&] { return reply.calls > 0; }));
        return reply;
    }

    // The network is waited for without the virtual clock moving, so time-outs are timed exactly.
    bool PumpUntil(const std::function<bool()>& done) {
        return TestSupport::StepFramesUntil(host_, done, 400, TestSupport::VirtualTime::Stands);
    }

    // The EXPECT records a wrong count but does not stop, so with no request at all it is at(0)
    // that throws and ends the test.
    TestSupport::RecordedRequest OnlyRequest() const {
        EXPECT_EQ(server_.RequestCount(), 1U);
        return server_.Requests().at(0);
    }

    Platform::HeadlessHost host_;
    TestSupport::LoopbackServer server_;
    BackendAPI* api_ = BackendAPI::Instance();
};

TEST_F(BackendAPITest, LevelRequestAsksForTheRankInTheLocaleWithTheBearerToken) {
    server_.Respond("GET", "/v8/levels/rank/0/lang/fr/country/FR", Answer(200, LevelRecord("normal")));
    const LevelReply reply = FetchLevel(0, Locale("fr", "FR"));
    ASSERT_TRUE(reply.level);
    EXPECT_EQ(reply.level->Id(), "lvl-7");
    EXPECT_EQ(reply.level->State(), Level::Type::Normal);
    // Positions count from 0, so 4 is the fifth of the seven answers in LevelRecord.
    EXPECT_EQ(reply.level->Answers().at(4), u"FRAMBOISE");
    EXPECT_EQ(reply.error, std::nullopt);
    EXPECT_EQ(reply.code, 200);
    EXPECT_EQ(reply.calls, 1);
    const auto request = OnlyRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.Header("Authorization"), Bearer);
    EXPECT_EQ(request.body, "");
}

TEST_F(BackendAPITest, ADeviceWithoutCountryAsksForCountryIV) {
    // The answer carries no level because only the path matters here: a locale without a country
    // must still fill the country segment.
    server_.Respond("GET", "/v8/levels/rank/12/lang/de/country/IV", Answer(204));
    const LevelReply reply = FetchLevel(12, Locale("de"));
    EXPECT_EQ(reply.code, 204);
    EXPECT_EQ(OnlyRequest().path, "/v8/levels/rank/12/lang/de/country/IV");
}

// A 204 is no error: there is no level, no text, and the code is passed on. Rank 2 has no script
// and gets the server's 404. Ranks 5 and 6 arrive with status 200 but hold a mode that is refused,
// and are reported as 500. The mode is case-sensitive: "normal" is accepted elsewhere in these
// tests, "Normal" is not.
TEST_F(BackendAPITest, FailedLevelRequestsReportNoLevelWithTheirTextAndCode) {
    server_.Respond("GET", "/v8/levels/rank/1/lang/fr/country/FR", Answer(204));
    server_.Respond("GET", "/v8/levels/rank/3/lang/fr/country/FR", Answer(500, "trace"));
    server_.Respond("GET", "/v8/levels/rank/4/lang/fr/country/FR", Answer(200, "{\"id\": \"lvl-"));
    server_.Respond("GET", "/v8/levels/rank/5/lang/fr/country/FR", Answer(200, LevelRecord("Expert")));
    server_.Respond("GET", "/v8/levels/rank/6/lang/fr/country/FR", Answer(200, LevelRecord("Normal")));
    struct Case {
        std::int32_t rank;
        std::optional<std::string> error;
        std::int64_t code;
    };
    const Case cases[] = {
        {1, std::nullopt, 204},
        {2, "HTTP/1.1 404 Not Found", 404},
        {3, "HTTP/1.1 500 Internal Server Error", 500},
        {5, "Exception: GET Level fr/FR/5 - Invalid level mode. - ", 500},
        {6, "Exception: GET Level fr/FR/6 - Invalid level mode. - ", 500},
    };
    for (const Case& c : cases) {
        const LevelReply reply = FetchLevel(c.rank, Locale("fr", "FR"));
        EXPECT_FALSE(reply.level) << c.rank;
        EXPECT_EQ(reply.error, c.error) << c.rank;
        EXPECT_EQ(reply.code, c.code) << c.rank;
        EXPECT_EQ(reply.calls, 1) << c.rank;
    }
    // Rank 4 is cut off in the middle of its JSON. It stands apart from the table because only the
    // start and the end of its text are compared, not the parser's own words between them.
    const LevelReply malformed = FetchLevel(4, Locale("fr", "FR"));
    EXPECT_FALSE(malformed.level);
    EXPECT_EQ(malformed.code, 500);
    ASSERT_TRUE(malformed.error);
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(malformed.error->rfind("Exception: GET Level fr/FR/4 - Malformed level record: ", 0), 0U) << *malformed.error;
    EXPECT_TRUE(malformed.error->ends_with(" - ")) << *malformed.error;
}

TEST_F(BackendAPITest, AServerThatIsNotThereIsAConnectionErrorWithCodeZero) {
    // Replaces the fixture's endpoint with a port nobody listens on. No HTTP answer exists, so the
    // code is 0 and not a status.
    api_->SetEndpointURL("http://127.0.0.1:" + std::to_string(TestSupport::ClosedLoopbackPort()) + "/v8");
    const LevelReply reply = FetchLevel(0, Locale("en", "US"));
    EXPECT_FALSE(reply.level);
    EXPECT_EQ(reply.error, "Cannot connect to destination host");
    EXPECT_EQ(reply.code, 0);
}

TEST_F(BackendAPITest, ALevelRequestWithoutAnswerFailsAfterThirtySecondsOfEngineTime) {
    ScriptedResponse silent;
    silent.neverAnswer = true;
    server_.Respond("GET", "/v8/levels/rank/0/lang/en/country/GB", silent);
    LevelReply reply;
    api_->GetLevel(0, Locale("en", "GB"), [&reply](std::optional<Level> level, std::optional<std::string> error, std::int64_t code) {
        reply = {std::move(level), std::move(error), code, reply.calls + 1};
    });
    // The request must have reached the server before time is moved, and the waiting itself costs
    // no virtual time. The two steps below then stand at 29.9 and 30.1 seconds, one on each side
    // of the limit.
    ASSERT_TRUE(PumpUntil([&] { return server_.RequestCount() == 1; }));
    host_.Advance(29.9);
    EXPECT_EQ(reply.calls, 0);
    host_.Advance(0.2);
    EXPECT_EQ(reply.calls, 1);
    EXPECT_FALSE(reply.level);
    EXPECT_EQ(reply.error, "Request timeout");
    EXPECT_EQ(reply.code, 0);
}

TEST_F(BackendAPITest, PostsWithoutAnswerEndTheirWaitAfterThirtySecondsOfEngineTime) {
    ScriptedResponse silent;
    silent.neverAnswer = true;
    server_.Respond("POST", "/v8/answers", silent);
    server_.Respond("POST", "/v8/levels/like/abc", silent);
    std::vector<std::optional<std::string>> errors;
    const auto record = [&errors](std::optional<std::string> error) { errors.push_back(std::move(error)); };
    // Both posts start before the clock moves, so they run out together and the list must hold
    // exactly two errors.
    api_->PostAnswers("abc", Locale("en", "GB"), {u"CAT"}, record);
    api_->PostLevelRating("abc", true, record);
    ASSERT_TRUE(PumpUntil([&] { return server_.RequestCount() == 2; }));
    host_.Advance(BackendAPI::PostTimeout - 0.1);
    EXPECT_TRUE(errors.empty());
    host_.Advance(0.2);
    EXPECT_EQ(errors, (std::vector<std::optional<std::string>>{"Request timeout", "Request timeout"}));
}

TEST_F(BackendAPITest, AnswersPostCarriesTheGuessesInTheOrderTyped) {
    // The body is not JSON, yet the post must succeed: a reply's content plays no part in the
    // result.
    server_.Respond("POST", "/v8/answers", Answer(200, "ignored"));
    const PostReply reply = Await([&](BackendAPI::PostCallback done) {
        // The locale is given in the wrong case on purpose: "FR" and "be" must be sent as "fr" and
        // "BE". The second guess holds accents and quotation marks, so each accented letter must
        // become the two UTF-8 bytes C3 89 and each quotation mark must be escaped.
        api_->PostAnswers("lvl-7", Locale("FR", "be"), {u"POMMES", u"\u00c9T\u00c9 \"CHAUD\""}, std::move(done));
    });
    EXPECT_EQ(reply.error, std::nullopt);
    EXPECT_EQ(reply.calls, 1);
    const auto request = OnlyRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body,
              "{\"idLevel\":\"lvl-7\",\"lang\":\"fr\",\"country\":\"BE\",\"answers\":[\"POMMES\",\"\xc3\x89T\xc3\x89 \\\"CHAUD\\\"\"]}");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("Authorization"), Bearer);
}

TEST_F(BackendAPITest, RatingsPostAnEmptyBodyToTheLikeOrDislikePath) {
    server_.Respond("POST", "/v8/levels/like/abc", Answer(204));
    server_.Respond("POST", "/v8/levels/dislike/abc", Answer(200));
    // Each post is awaited before the next one starts, which fixes the order of the requests
    // checked below. One path answers 204 and the other 200, and both must count as success.
    for (const bool like : {true, false}) {
        const PostReply reply = Await([&](BackendAPI::PostCallback done) { api_->PostLevelRating("abc", like, std::move(done)); });
        EXPECT_EQ(reply.error, std::nullopt) << like;
    }
    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].path, "/v8/levels/like/abc");
    EXPECT_EQ(requests[1].path, "/v8/levels/dislike/abc");
    for (const auto& request : requests) {
        EXPECT_EQ(request.body, "");
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
        EXPECT_EQ(request.Header("Authorization"), Bearer);
    }
}

TEST_F(BackendAPITest, FailedPostsReportTheTransportsTextAndPostsWithoutCallbackStillGo) {
    server_.Respond("POST", "/v8/answers", Answer(500));
    const PostReply failed = Await([&](BackendAPI::PostCallback done) {
        api_->PostAnswers("lvl-7", Locale("en", "US"), {u"CAT"}, std::move(done));
    });
    EXPECT_EQ(failed.error, "HTTP/1.1 500 Internal Server Error");
    // There is no callback to wait for, so the server's count shows that the post went out: 2,
    // with the failed one before it.
    api_->PostLevelRating("abc", true);
    EXPECT_TRUE(PumpUntil([&] { return server_.RequestCount() == 2; }));
}

TEST_F(BackendAPITest, IdentifiersStayOneSegmentOfThePath) {
    // Unescaped, the question mark would end the path at "a" and begin a query, and the hash would
    // begin a fragment. The script names the whole identifier, so a success means it arrived as a
    // single segment.
    server_.Respond("POST", "/v8/levels/like/a?b#c", Answer(200));
    const PostReply reply = Await([&](BackendAPI::PostCallback done) { api_->PostLevelRating("a?b#c", true, std::move(done)); });
    EXPECT_EQ(reply.error, std::nullopt);
    EXPECT_EQ(OnlyRequest().query, "");
}

TEST_F(BackendAPITest, TheTokenNeverReachesTheLog) {
    // The capture starts before any request is made. The two fetches fail in different ways, the
    // first on a refused record and the second on a 404, so the messages of both are searched for
    // the token.
    const Platform::Log::Capture log;
    server_.Respond("GET", "/v8/levels/rank/0/lang/fr/country/FR", Answer(200, LevelRecord("Expert")));
    FetchLevel(0, Locale("fr", "FR"));
    FetchLevel(1, Locale("fr", "FR"));
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find(BuildSettings::LevelServerToken), std::string::npos) << entry.message;
    }
}

}  // namespace
