/*
 * Checks a table of raw values against the percent-encoded text expected for one URL path segment.
 */
#include "server/path_segment.h"

#include <gtest/gtest.h>

namespace {

TEST(PathSegmentTest, PlainValuesStayAndEverythingElseIsPercentEncoded) {
    struct Case {
        const char* value;
        const char* segment;
    };
    // Lone dots are encoded because URL resolution treats them as directory steps; a..b stays.
    for (const Case c : {Case{"abc-12_X.y~", "abc-12_X.y~"}, {"fr", "fr"}, {"", ""}, {"a b", "a%20b"},
                         {"a/b", "a%2Fb"}, {"x?y#z", "x%3Fy%23z"}, {"100%", "100%25"}, {"..", "%2E%2E"},
                         {".", "%2E"}, {"a..b", "a..b"}, {"\xc3\xa9t\xc3\xa9", "%C3%A9t%C3%A9"}}) {
        EXPECT_EQ(Vantle::Data::PathSegment(c.value), c.segment) << c.value;
    }
}

}  // namespace
