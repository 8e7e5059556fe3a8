/*
 * Keeps a moment as a count of ticks since 0001-01-01 plus a kind, and converts it to and from
 * calendar fields, Unix seconds and one signed 64-bit number or its decimal text. Local time is
 * worked out from the system's time zone rules at each conversion, so results depend on the
 * machine's current zone. Calendar and binary input is refused with nullopt when invalid, while
 * arithmetic that leaves the supported range is clamped by the constructor.
 */
#include "framework/util/binary_date_time.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <system_error>

#include "framework/util/timing.h"

namespace Korvane::Core::Utilities {

namespace {

// Equals 719'162 days of 864'000'000'000 ticks, so a tick is 100 ns; it must agree with the day
// count below.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
// 0001-01-01 is this many days before 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
// The low 62 bits of the binary form hold ticks, the top two the kind.
constexpr std::uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
// This bit alone marks a local moment, whatever bit 62 holds.
constexpr std::uint64_t LocalMask = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t TicksCeiling = 0x4000'0000'0000'0000ULL;
constexpr int KindShift = 62;

std::int64_t Clamp(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); }

bool InRange(std::int64_t ticks) { return ticks >= 0 && ticks <= DateTime::MaxTicks; }

// Plain division rounds towards zero, which is wrong for moments before 1970: -15'000'000 by
// 10'000'000 gives -1 there but -2 here. The divisor must be positive.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

// The offset of local time at a local reading: the offset at the instant that reading most likely
// names (a reading inside a skipped or repeated hour takes one of the two offsets around it).
std::int64_t LocalUtcOffsetAtLocalTicks(std::int64_t localTicks) {
    // The first lookup treats the local reading as if it were UTC, the second uses the corrected
    // instant. If the offset goes from -5 h to -4 h at 07:00 UTC, a reading of 03:30 first finds
    // -5 h, then 08:30 UTC finds the right -4 h.
    const std::int64_t guess = LocalUtcOffsetTicks(localTicks);
    return LocalUtcOffsetTicks(localTicks - guess);
}

}  // namespace

std::int64_t LocalUtcOffsetTicks(std::int64_t utcTicks) {
    const std::time_t seconds = static_cast<std::time_t>(FloorDivide(utcTicks - UnixEpochTicks, DateTime::TicksPerSecond));
    std::tm local{};
    // When the system cannot convert the time, local time is taken to equal UTC.
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return std::int64_t{local.tm_gmtoff} * DateTime::TicksPerSecond;
}

// Clamps silently, so a caller that must reject bad ticks has to check them beforehand, as
// FromBinary does.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}

std::optional<DateTime> DateTime::FromCivil(const CivilTime& civil, DateTimeKind kind) {
    using namespace std::chrono;
    const year_month_day date{year{civil.year}, month{static_cast<unsigned>(civil.month)},
                              day{static_cast<unsigned>(civil.day)}};
    const bool timeValid = civil.hour >= 0 && civil.hour < 24 && civil.minute >= 0 && civil.minute < 60 &&
                           civil.second >= 0 && civil.second < 60;
    if (civil.year < 1 || civil.year > 9999 || civil.month < 1 || civil.month > 12 || civil.day < 1 ||
        !date.ok() || !timeValid) {
        return std::nullopt;
    }
    // Shifts the count from 1970-01-01 to 0001-01-01, which thus becomes day 0.
    const std::int64_t days = sys_days{date}.time_since_epoch().count() + DaysBeforeUnixEpoch;
    const std::int64_t seconds = days * 86'400 + civil.hour * 3'600 + civil.minute * 60 + civil.second;
    return DateTime(seconds * TicksPerSecond, kind);
}

DateTime DateTime::FromUnixTimestamp(double seconds) {
    constexpr double lowest = -static_cast<double>(UnixEpochTicks);
    constexpr double highest = static_cast<double>(MaxTicks - UnixEpochTicks);
    // Clamping before rounding keeps huge or infinite input within what llround can return. The
    // bounds may be slightly off as doubles; the constructor's exact clamp absorbs that.
    const double ticks = std::clamp(seconds * static_cast<double>(TicksPerSecond), lowest, highest);
    // NaN has no moment; it reads as the Unix epoch.
    const std::int64_t offset = std::isnan(ticks) ? 0 : std::llround(ticks);
    return DateTime(UnixEpochTicks + offset, DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() { return FromUnixTimestamp(Timing::CurrentUnixTimestamp()); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

CivilTime DateTime::Civil() const {
    using namespace std::chrono;
    const std::int64_t days = ticks_ / TicksPerDay;
    // Fractions of a second are dropped. Second 45'296 of the day comes out as 12:34:56.
    const std::int64_t secondOfDay = (ticks_ % TicksPerDay) / TicksPerSecond;
    const year_month_day date{sys_days{std::chrono::days{days - DaysBeforeUnixEpoch}}};
    return CivilTime{static_cast<int>(date.year()),
                     static_cast<std::int32_t>(static_cast<unsigned>(date.month())),
                     static_cast<std::int32_t>(static_cast<unsigned>(date.day())),
                     static_cast<std::int32_t>(secondOfDay / 3'600),
                     static_cast<std::int32_t>(secondOfDay % 3'600 / 60),
                     static_cast<std::int32_t>(secondOfDay % 60)};
}

DateTime DateTime::ToUniversalTime() const {
    // Anything not marked Utc is taken as a local reading here, whereas ToLocalTime takes anything
    // not marked Local as UTC.
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ticks_ - LocalUtcOffsetAtLocalTicks(ticks_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + LocalUtcOffsetTicks(ticks_), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    if (kind_ != DateTimeKind::Local) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) |
                                         (static_cast<std::uint64_t>(kind_) << KindShift));
    }
    // Moments just after year 1 can be earlier than year 1 in UTC; they wrap below the ceiling.
    std::int64_t utcTicks = ticks_ - LocalUtcOffsetAtLocalTicks(ticks_);
    if (utcTicks < 0) utcTicks += static_cast<std::int64_t>(TicksCeiling);
    // A local moment is stored as its UTC ticks, so it still names the same instant when read
    // under another offset.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | LocalMask);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t data) {
    const auto bits = static_cast<std::uint64_t>(data);
    auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    if ((bits & LocalMask) == 0) {
        if (!InRange(ticks)) return std::nullopt;
        return DateTime(ticks, static_cast<DateTimeKind>(bits >> KindShift));
    }
    // Undoes the wrap made by ToBinary. Midnight of 0001-01-01 at +1 h is stored as the ceiling
    // less 36'000'000'000; this restores -36'000'000'000 and the offset brings it back to 0.
    if (ticks > static_cast<std::int64_t>(TicksCeiling) - TicksPerDay) ticks -= static_cast<std::int64_t>(TicksCeiling);
    ticks += LocalUtcOffsetTicks(ticks);
    // Checked only after the offset is added, since the UTC ticks may rightly be negative before
    // that.
    if (!InRange(ticks)) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Local);
}

std::string DateTime::ToBinaryText() const { return std::to_string(ToBinary()); }

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text) {
    std::int64_t data = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, data);
    // The whole text must be one number: "12x" stops early and an overflow sets the error. A
    // leading minus is normal, as local moments set the sign bit.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return FromBinary(data);
}

}  // namespace Korvane::Core::Utilities
