#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The log goes to standard error, and may be written from any thread. A test fails on an error line that it did not
/// expect, so trouble that a healthy game meets (no network, no audio device) is a warning.
namespace engine::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);
/// Lines below this level are dropped. Info at first.
void SetThreshold(Level level);
/// Error lines since the process started.
int ErrorCount();

/// Sees every line while it lives, on the thread that wrote the line.
class Tap {
public:
    explicit Tap(std::function<void(Level, std::string_view)> listener);
    Tap(const Tap&) = delete;
    ~Tap();

    const std::function<void(Level, std::string_view)> Listener;
};

/// A kind of warning of a fault in the game's own data, told from the others by its address rather than its text. One
/// constant names each: `inline constexpr Log::WarningKind MissingKey{"no such text key"};`
struct WarningKind {
    std::string_view Text;
};

/// Writes "place: text of the kind" as a warning, once a run for each line. Main thread only.
void Warning(const WarningKind& kind, std::string_view place);

/// Sees every warning of a kind while it lives, with the line as it is written.
class KindTap {
public:
    explicit KindTap(std::function<void(const WarningKind&, std::string_view)> listener);
    KindTap(const KindTap&) = delete;
    ~KindTap();

    const std::function<void(const WarningKind&, std::string_view)> Listener;
};

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
