/*
 * Checks how date-times convert between calendar fields, ticks, their binary text and local time.
 * Tests that depend on local time first create a TimeZone guard, which sets the process-wide TZ
 * variable and puts it back when it goes out of scope. Expected values are written out as numbers,
 * so they pin the stored format itself and not just a round trip.
 */
#include "framework/util/binary_date_time.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

#include "platform/core/utc_clock.h"

namespace {

using Korvane::Core::Utilities::CivilTime;
using Korvane::Core::Utilities::DateTime;
using Korvane::Core::Utilities::DateTimeKind;

// Runs the test in a fixed time zone (POSIX rules, so no zone database is needed) and restores
// the process's own zone afterwards.
class TimeZone {
public:
    explicit TimeZone(const char* rules) {
        // Copies the text, because the pointer from getenv may no longer be valid after setenv.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", rules, 1);
        tzset();
    }
    ~TimeZone() {
        // An unset variable is unset again rather than left empty, and tzset makes the C library
        // take up the restored value.
        if (previous_) setenv("TZ", previous_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // A copy would restore the zone a second time, possibly in the middle of another test.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

// POSIX offsets count westwards, so CET-1 is UTC+1. Summer time runs from the last Sunday of March
// to the last Sunday of October.
constexpr const char* Paris = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* NewYork = "EST5EDT,M3.2.0,M11.1.0";

// Throws std::bad_optional_access when the fields are no valid date, so it suits valid literals
// only.
DateTime At(CivilTime civil, DateTimeKind kind) { return DateTime::FromCivil(civil, kind).value(); }

TEST(BinaryDateTime, NewYear2024InEachKind) {
    TimeZone zone(Paris);
    const DateTime utc = At({2024, 1, 1, 0, 0, 0}, DateTimeKind::Utc);
    EXPECT_EQ(utc.Ticks(), 638396640000000000);
    // Equals the ticks plus 2^62: 638396640000000000 + 4611686018427387904.
    EXPECT_EQ(utc.ToBinaryText(), "5250082658427387904");
    // Equals the UTC ticks minus 2^63, so the text holds the UTC moment although the local clock
    // shows 01:00.
    EXPECT_EQ(utc.ToLocalTime().ToBinaryText(), "-8584975396854775808");
    EXPECT_EQ(DateTime(utc.Ticks(), DateTimeKind::Unspecified).ToBinaryText(), "638396640000000000");
}

TEST(BinaryDateTime, ReadingBackGivesTheSameMomentAndKind) {
    TimeZone zone(NewYork);
    const DateTime utc = At({2024, 7, 14, 18, 30, 5}, DateTimeKind::Utc);
    for (const DateTime& moment : {utc, utc.ToLocalTime(), DateTime(utc.Ticks(), DateTimeKind::Unspecified)}) {
        EXPECT_EQ(DateTime::FromBinaryText(moment.ToBinaryText()), moment);
    }
    const CivilTime local = utc.ToLocalTime().Civil();
    EXPECT_EQ(local.hour, 14);  // EDT is UTC-4 in July
    EXPECT_EQ(local.minute, 30);
}

TEST(BinaryDateTime, StoredLocalTimeFollowsTheDeviceZone) {
    // Written in Paris at 01:00 local (00:00 UTC), read on a device now set to New York.
    std::string stored;
    {
        // The inner scope ends the Paris zone before New York is set.
        TimeZone zone(Paris);
        stored = At({2024, 1, 1, 0, 0, 0}, DateTimeKind::Utc).ToLocalTime().ToBinaryText();
    }
    TimeZone zone(NewYork);
    const DateTime read = DateTime::FromBinaryText(stored).value();
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    const CivilTime civil = read.Civil();
    // Midnight UTC less five hours is 19:00 on the previous day, and so in the previous year.
    EXPECT_EQ(std::make_tuple(civil.year, civil.month, civil.day, civil.hour), std::make_tuple(2023, 12, 31, 19));
}

TEST(BinaryDateTime, LocalTimesAcrossDaylightSavingChanges) {
    TimeZone zone(Paris);
    const DateTime summer = At({2024, 6, 1, 12, 0, 0}, DateTimeKind::Local);
    EXPECT_EQ(summer.ToUniversalTime().Civil().hour, 10);
    const DateTime winter = At({2024, 12, 1, 12, 0, 0}, DateTimeKind::Local);
    EXPECT_EQ(winter.ToUniversalTime().Civil().hour, 11);
    for (const DateTime& local : {summer, winter}) EXPECT_EQ(DateTime::FromBinary(local.ToBinary()), local);
}

TEST(BinaryDateTime, TextThatIsNoDateReadsAsNone) {
    // The twenty nines exceed 64 bits. The last number fits, but is the first tick after the year
    // 9999.
    for (const char* text : {"", "abc", "12x", "1.5", " 5", "99999999999999999999", "3155378976000000000"}) {
        EXPECT_EQ(DateTime::FromBinaryText(text), std::nullopt) << text;
    }
    // Both kind bits set is a local time too (one inside a repeated hour).
    EXPECT_EQ(DateTime::FromBinaryText("-4611686018427387904").value().Kind(), DateTimeKind::Local);
}

TEST(BinaryDateTime, CivilFieldsOutsideTheCalendarAreNone) {
    const CivilTime rows[] = {{2023, 2, 29, 0, 0, 0}, {0, 1, 1, 0, 0, 0},   {10000, 1, 1, 0, 0, 0},
                              {2024, 13, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}};
    for (const CivilTime& civil : rows) EXPECT_EQ(DateTime::FromCivil(civil, DateTimeKind::Utc), std::nullopt);
    EXPECT_TRUE(DateTime::FromCivil({2024, 2, 29, 23, 59, 59}, DateTimeKind::Utc).has_value());
}

TEST(BinaryDateTime, NowComesFromTheEngineClock) {
    TimeZone zone(Paris);
    Platform::UtcClock::Set(1704067200.5);  // 2024-01-01 00:00:00.5 UTC
    const DateTime now = DateTime::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    // The clock may have moved on by the time it is read, but not by a second.
    EXPECT_GE(now.Ticks(), 638396640005000000);
    EXPECT_LT(now.Ticks(), 638396640015000000);
    EXPECT_EQ(DateTime::Now().Civil().hour, 1);
}

}  // namespace
