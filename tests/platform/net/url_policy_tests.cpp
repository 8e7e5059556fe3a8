/*
 * Checks the rules that decide which URLs may be requested, first for a URL on its own and then
 * for a redirect target. A table pairs each URL with the refusal text expected from CheckUrl, and
 * one parameterised test runs once per row. The redirect test first needs the target resolved
 * against the URL that answered, then expects the same refusal texts.
 */
#include "platform/net/http_url_policy.h"

#include <gtest/gtest.h>

namespace {

struct UrlRow {
    const char* url;
    const char* refusal;  // empty: allowed
};

class UrlPolicy : public testing::TestWithParam<UrlRow> {};

TEST_P(UrlPolicy, AllowsHttpsAnywhereAndPlainHttpOnlyToThisMachine) {
    const auto verdict = Platform::Http::CheckUrl(GetParam().url);
    EXPECT_EQ(verdict.refusal, GetParam().refusal);
    // A verdict is one or the other: an allowed URL comes with no refusal text, and a refused one
    // has no allowed value.
    EXPECT_EQ(verdict.allowed.has_value(), std::string(GetParam().refusal).empty());
}

INSTANTIATE_TEST_SUITE_P(Http, UrlPolicy, testing::Values(
    UrlRow{"https://levels.example.com/v8/levels", ""},
    UrlRow{"HTTPS://levels.example.com/", ""},
    UrlRow{"http://127.0.0.1:8765/v8", ""},
    UrlRow{"http://127.255.3.4/", ""},
    UrlRow{"http://localhost/", ""},
    UrlRow{"http://LOCALHOST:80/", ""},
    UrlRow{"http://[::1]:8765/", ""},
    UrlRow{"http://example.com/", "Insecure connection not allowed"},
    UrlRow{"http://128.0.0.1/", "Insecure connection not allowed"},
    UrlRow{"http://192.168.1.10/", "Insecure connection not allowed"},
    UrlRow{"http://127.0.0.1.example.com/", "Insecure connection not allowed"},
    UrlRow{"http://localhost.example.com/", "Insecure connection not allowed"},
    UrlRow{"http://[::2]/", "Insecure connection not allowed"},
    UrlRow{"http://[::ffff:127.0.0.1]/", "Insecure connection not allowed"},
    UrlRow{"ftp://127.0.0.1/", "Unsupported protocol"},
    UrlRow{"file:///etc/passwd", "Unsupported protocol"},
    UrlRow{"gopher://localhost/", "Unsupported protocol"},
    UrlRow{"levels/rank/0", "Malformed URL"},
    UrlRow{"https://", "Malformed URL"},
    UrlRow{"", "Malformed URL"}));

TEST(HttpRedirects, TargetsResolveAgainstTheAnsweringUrl) {
    // The last segment and the query of /a/b?q=1 drop away, leaving /a/; the two dots climb to the
    // root, which gives /c with the port kept.
    const auto relative = Platform::Http::CheckRedirect("http://127.0.0.1:8765/a/b?q=1", "../c");
    ASSERT_TRUE(relative.allowed);
    EXPECT_EQ(relative.allowed->url, "http://127.0.0.1:8765/c");
    const auto rooted = Platform::Http::CheckRedirect("https://cdn.example.com/x/y", "/z");
    ASSERT_TRUE(rooted.allowed);
    EXPECT_EQ(rooted.allowed->url, "https://cdn.example.com/z");
    // Staying on the same host does not help: a step down from https to http is refused.
    EXPECT_EQ(Platform::Http::CheckRedirect("https://cdn.example.com/", "http://cdn.example.com/").refusal,
              "Insecure connection not allowed");
    EXPECT_EQ(Platform::Http::CheckRedirect("https://cdn.example.com/", "file:///etc/passwd").refusal,
              "Unsupported protocol");
}

}  // namespace
