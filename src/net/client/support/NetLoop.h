#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pawlora::gameserver {

using Milliseconds = std::chrono::milliseconds;
using Instant = std::chrono::steady_clock::time_point;

class NetTimer;

/// The client's thread and its lock. Every 10 ms it makes one pass over the running timers, the sockets' among them.
///
/// Three rules keep the layers free of races and of dangling pointers:
///  - All their code runs under Lock, on this thread or on the main one.
///  - None of it blocks, so the lock is always given up soon and Stop returns within a pass.
///  - A layer that is replaced, often from within its own handler, goes to Retire and is freed between two passes.
class NetLoop {
public:
    using Clock = std::function<Instant()>;
    static constexpr Milliseconds PassInterval{10};

    explicit NetLoop(Clock clock = std::chrono::steady_clock::now) : _clock(std::move(clock)) {}
    ~NetLoop();

    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(_mutex); }
    /// Needs no lock.
    Instant Now() const { return _clock(); }

    void Retire(std::shared_ptr<void> layer);
    /// Joins the thread, for good. Call it without the lock.
    void Stop();

private:
    friend class NetTimer;

    void Add(NetTimer& timer);
    void Remove(NetTimer& timer);
    void Run(const std::stop_token& stop);
    void Pass();

    Clock _clock;
    mutable std::recursive_mutex _mutex;
    std::vector<NetTimer*> _timers;
    std::vector<std::shared_ptr<void>> _retired;
    bool _isStarted = false;
    /// Started with the first timer: a game that never connects has no network thread.
    std::jthread _thread;
};

/// Calls its action on the loop's thread at every interval, from Start until Stop or its own end.
class NetTimer {
public:
    NetTimer(NetLoop& loop, Milliseconds interval, std::function<void()> action)
        : Interval(interval), _loop(loop), _action(std::move(action)) {}
    NetTimer(const NetTimer&) = delete;
    NetTimer& operator=(const NetTimer&) = delete;
    ~NetTimer() { Stop(); }

    void Start();
    void Stop();
    bool IsRunning() const { return _isRunning; }

    /// Zero means every pass.
    Milliseconds Interval;

private:
    friend class NetLoop;

    void Tick();

    NetLoop& _loop;
    std::function<void()> _action;
    Instant _due;
    bool _isRunning = false;
};

}  // namespace pawlora::gameserver
