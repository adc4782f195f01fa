/*
 * Gathers log lines in one process-wide state, guarded by one lock. Write counts errors, tells the
 * taps and then prints. Warnings of a kind first pass a filter that lasts for the run, then reach
 * the kind taps and go on to Write.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <set>
#include <string>

#include "engine/core/PerRun.h"

namespace engine::Log {

namespace {

struct State {
    State() {
        Logger.set_pattern("%H:%M:%S.%e %l: %v");
        Logger.set_level(spdlog::level::debug);
    }

    // Recursive, as Warning still holds it when it calls Write. The _st sink does no locking
    // itself and relies on it.
    std::recursive_mutex Lock;
    spdlog::logger Logger{"log", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<const Tap*> Taps;
    std::vector<const KindTap*> KindTaps;
    Level Threshold = Level::Info;
    int Errors = 0;
};

State& TheLog() {
    static State state;
    return state;
}

struct WarnedLines {
    std::set<std::string, std::less<>> Lines;
};

}  // namespace

void Write(Level level, std::string_view message) {
    // Indexed by Level, so it must keep that enum's order.
    constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    State& log = TheLog();
    const std::scoped_lock lock(log.Lock);
    if (level == Level::Error) ++log.Errors;
    // Runs before the threshold check, so taps get even the lines that are not printed.
    for (const Tap* tap : log.Taps) tap->Listener(level, message);
    if (level >= log.Threshold) log.Logger.log(Levels[static_cast<int>(level)], message);
}

void SetThreshold(Level level) {
    const std::scoped_lock lock(TheLog().Lock);
    TheLog().Threshold = level;
}

int ErrorCount() {
    const std::scoped_lock lock(TheLog().Lock);
    return TheLog().Errors;
}

Tap::Tap(std::function<void(Level, std::string_view)> listener) : Listener(std::move(listener)) {
    const std::scoped_lock lock(TheLog().Lock);
    TheLog().Taps.push_back(this);
}

Tap::~Tap() {
    // Waits until no other thread is inside the listener, which is freed after this.
    const std::scoped_lock lock(TheLog().Lock);
    std::erase(TheLog().Taps, this);
}

void Warning(const WarningKind& kind, std::string_view place) {
    std::string line = fmt::format("{}: {}", place, kind.Text);
    // A repeat in the same run ends here, before the kind taps hear of it.
    if (!PerRun<WarnedLines>().Lines.insert(line).second) return;
    State& log = TheLog();
    const std::scoped_lock lock(log.Lock);
    for (const KindTap* tap : log.KindTaps) tap->Listener(kind, line);
    Write(Level::Warning, line);
}

KindTap::KindTap(std::function<void(const WarningKind&, std::string_view)> listener) : Listener(std::move(listener)) {
    const std::scoped_lock lock(TheLog().Lock);
    TheLog().KindTaps.push_back(this);
}

KindTap::~KindTap() {
    const std::scoped_lock lock(TheLog().Lock);
    std::erase(TheLog().KindTaps, this);
}

}  // namespace engine::Log
