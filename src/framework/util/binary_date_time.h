// A calendar moment as 100-nanosecond ticks since 0001-01-01 00:00:00, with the kind of clock the
// ticks are counted on (UTC, the device's local time, or unspecified), and its 64-bit binary form:
// the ticks in bits 0-61 and the kind in bits 62-63 (01 UTC, 10 local, 00 unspecified). A local
// time is stored as the ticks of its UTC instant and read back with the device's UTC offset for
// that instant, so a stored local moment follows the device's time zone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Core::Utilities {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct CivilTime {
    std::int32_t year;
    std::int32_t month;   // 1..12
    std::int32_t day;     // 1..31
    std::int32_t hour;    // 0..23
    std::int32_t minute;  // 0..59
    std::int32_t second;  // 0..59
};

class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    // 9999-12-31 23:59:59.9999999, the last moment a date-time can hold.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    // Ticks outside 0..MaxTicks are clamped into that range.
    DateTime(std::int64_t ticks, DateTimeKind kind);
    // The moment with these calendar fields; none for fields that name no moment of the range.
    static std::optional<DateTime> FromCivil(const CivilTime& civil, DateTimeKind kind);
    // The UTC moment of a Unix time (seconds since 1970-01-01 00:00:00 UTC).
    static DateTime FromUnixTimestamp(double seconds);
    // Now, from the framework's clock (Timing), as a UTC and as a local time.
    static DateTime UtcNow();
    static DateTime Now();

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    CivilTime Civil() const;

    // An unspecified time is taken as local by ToUniversalTime and as UTC by ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The binary form; a local time is first converted to its UTC instant.
    std::int64_t ToBinary() const;
    // None when the ticks (after the local conversion) fall outside the range.
    static std::optional<DateTime> FromBinary(std::int64_t data);
    // The binary form as decimal text, as the storage keeps it ("5250082658427387904").
    std::string ToBinaryText() const;
    // None for an empty text, one that is not a 64-bit decimal integer, or an invalid binary form.
    static std::optional<DateTime> FromBinaryText(std::string_view text);

    // Compares the ticks only, as two clocks' readings; convert first to compare instants.
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_ && kind_ == other.kind_; }

private:
    std::int64_t ticks_;
    DateTimeKind kind_;
};

// The device's offset of local time from UTC, in ticks, at the UTC instant given in ticks (from the
// system's time-zone rules, so the TZ setting of the process applies).
std::int64_t LocalUtcOffsetTicks(std::int64_t utcTicks);

}  // namespace Korvane::Core::Utilities
