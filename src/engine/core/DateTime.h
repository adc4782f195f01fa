#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86400;

    int64_t Ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<int64_t>(seconds * TicksPerSecond)}; }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    /// The fields of "d.hh:mm:ss"; all negative for a negative span.
    constexpr int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(Ticks / TicksPerSecond / 3600 % 24); }
    constexpr int Minutes() const { return static_cast<int>(Ticks / TicksPerSecond / 60 % 60); }
    constexpr int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    constexpr TimeSpan operator-() const { return {-Ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment, in ticks of 100 ns from the start of year 1. The default is the unset date.
struct DateTime {
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    int64_t Ticks = 0;

    struct Fields {
        int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
    };
    static DateTime From(const Fields& fields);
    /// "2026-12-26T13:05:09", with an optional fraction and an optional "Z" or offset, which is taken off.
    static std::optional<DateTime> ParseIso(std::string_view text);

    Fields Split() const;
    constexpr DateTime Date() const { return {Ticks - Ticks % TimeSpan::TicksPerDay}; }
    constexpr TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::TicksPerDay}; }
    /// With as many digits of fraction as are needed, and no zone: append "Z" for UTC.
    std::string ToIso() const;

    constexpr DateTime operator+(TimeSpan span) const { return {Ticks + span.Ticks}; }
    constexpr DateTime operator-(TimeSpan span) const { return {Ticks - span.Ticks}; }
    constexpr TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
