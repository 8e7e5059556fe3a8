/*
 * Checks how a raw request target becomes a path and how that path is matched against a pattern,
 * calling both functions on literal strings with no server running.
 */
#include "request_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using LevelServer::DecodedPath;
using LevelServer::MatchPath;

TEST(RequestLine, APathIsDecodedOnceAndLosesItsQuery) {
    struct Case {
        std::string target;
        std::string path;
    };
    // %252e must come out as %2e, since a second pass would make it a dot. The length 4 keeps the
    // bytes from the NUL on, which conversion from a bare literal would drop.
    const std::vector<Case> cases = {
        {"/v8/levels/rank/0", "/v8/levels/rank/0"},
        {"/static/a%2Fb%2e%2E", "/static/a/b.."},
        {"/static/%252e", "/static/%2e"},
        {"/x%00y", std::string("/x\0y", 4)},
        {"/x?rank=%2e", "/x"},
        {"/100%", "/100%"},
        {"/%2", "/%2"},
        {"/%zz%2g", "/%zz%2g"},
        {"/a+b%20c", "/a+b c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(DecodedPath(c.target), c.path);
    }
}

TEST(RequestLine, APathMatchesAPatternSegmentBySegment) {
    constexpr const char* Vote = "/v8/levels/*/*";
    EXPECT_THAT(MatchPath("/v8/levels/like/en-001", Vote), testing::Optional(testing::ElementsAre("like", "en-001")));
    for (const char* path : {"/v8/levels/like", "/v8/levels/like/", "/v8/levels//en-001", "/v8/levels/like/en-001/",
                             "/v8/levels/like/en-001/x", "/v8/level/like/en-001", "v8/levels/like/en-001", ""}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(MatchPath(path, Vote), std::nullopt);
    }
    // Without a star there is nothing to capture, so a match is an empty list, distinct from
    // nullopt.
    EXPECT_THAT(MatchPath("/v8/answers", "/v8/answers"), testing::Optional(testing::IsEmpty()));
}

}  // namespace
