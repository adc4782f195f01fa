/*
 * Converts between tick counts and calendar fields or ISO text. The calendar work is left to
 * std::chrono, whose days count from 1970, so a constant shift leads to and from the count that
 * starts in year 1. ParseIso checks the fixed part by its shape, then TakeFraction eats its digits
 * off the front and ParseZone judges whatever is left.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <chrono>

namespace engine {

namespace {

namespace chrono = std::chrono;

// Comes to 719162, the days from 0001-01-01 to 1970-01-01.
constexpr int64_t UnixEpochDay = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

// The result may be a day that does not exist, such as 30 February; ParseIso asks ok() before it
// converts.
chrono::year_month_day CalendarDay(const DateTime::Fields& fields) {
    return chrono::year(fields.Year) / fields.Month / fields.Day;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// In a shape, '0' stands for any digit.
bool StartsWithShape(std::string_view text, std::string_view shape) {
    return text.size() >= shape.size() && std::equal(shape.begin(), shape.end(), text.begin(), [](char wanted, char c) {
               return wanted == '0' ? IsDigit(c) : wanted == c;
           });
}

// Checks nothing: the caller must have matched the digits by shape first.
int NumberAt(std::string_view text, size_t start, size_t digits) {
    int number = 0;
    for (const char c : text.substr(start, digits)) number = number * 10 + (c - '0');
    return number;
}

TimeSpan TakeFraction(std::string_view& text) {
    TimeSpan fraction;
    // A dot without a digit stays in the text, and ParseZone then refuses it.
    if (!StartsWithShape(text, ".0")) return fraction;
    text.remove_prefix(1);
    // ".25" adds 2 * 1000000 and 5 * 100000, which is 2500000 ticks. From the eighth digit on the
    // unit is 0, so further digits are taken off but add nothing.
    for (int64_t unit = TimeSpan::TicksPerSecond / 10; StartsWithShape(text, "0"); unit /= 10) {
        fraction.Ticks += unit * (text[0] - '0');
        text.remove_prefix(1);
    }
    return fraction;
}

std::optional<TimeSpan> ParseZone(std::string_view text) {
    if (text.empty() || text == "Z") return TimeSpan{};
    if (text.size() != 6 || !(StartsWithShape(text, "+00:00") || StartsWithShape(text, "-00:00"))) return std::nullopt;
    const TimeSpan offset = TimeSpan::FromMinutes(NumberAt(text, 1, 2) * 60 + NumberAt(text, 4, 2));
    return text[0] == '-' ? -offset : offset;
}

}  // namespace

DateTime DateTime::From(const Fields& fields) {
    const int64_t day = chrono::sys_days(CalendarDay(fields)).time_since_epoch().count() + UnixEpochDay;
    const int64_t second = (fields.Hour * 60 + fields.Minute) * 60 + fields.Second;
    return {day * TimeSpan::TicksPerDay + second * TimeSpan::TicksPerSecond};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00T00:00:00";
    if (!StartsWithShape(text, Shape)) return std::nullopt;
    const Fields fields{NumberAt(text, 0, 4),  NumberAt(text, 5, 2),  NumberAt(text, 8, 2),
                        NumberAt(text, 11, 2), NumberAt(text, 14, 2), NumberAt(text, 17, 2)};
    if (fields.Year < 1 || !CalendarDay(fields).ok() || fields.Hour > 23 || fields.Minute > 59 || fields.Second > 59) {
        return std::nullopt;
    }
    text.remove_prefix(Shape.size());
    const TimeSpan fraction = TakeFraction(text);
    const std::optional<TimeSpan> zone = ParseZone(text);
    if (!zone) return std::nullopt;
    // 13:05 at +02:00 becomes 11:05. An offset can push a moment early in year 1 below zero, which
    // is raised to the default.
    return std::max(DateTime{}, From(fields) + fraction - *zone);
}

DateTime::Fields DateTime::Split() const {
    const chrono::year_month_day day{chrono::sys_days(chrono::days(Ticks / TimeSpan::TicksPerDay - UnixEpochDay))};
    const TimeSpan time = TimeOfDay();
    return {static_cast<int>(day.year()),
            static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day())),
            time.Hours(),
            time.Minutes(),
            time.Seconds()};
}

std::string DateTime::ToIso() const {
    const Fields f = Split();
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.Year, f.Month, f.Day, f.Hour, f.Minute, f.Second);
    if (const int64_t fraction = Ticks % TimeSpan::TicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // 2500000 is written ".2500000" and cut to ".25". A fraction of zero never gets here, so a
        // digit always remains.
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

}  // namespace engine
