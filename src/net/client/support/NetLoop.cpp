#include "net/client/support/NetLoop.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace pawlora::gameserver {

NetLoop::~NetLoop() {
    Stop();
}

void NetLoop::Retire(std::shared_ptr<void> layer) {
    _retired.push_back(std::move(layer));
}

void NetLoop::Stop() {
    _thread.request_stop();
    if (_thread.joinable()) _thread.join();
    _retired.clear();
}

void NetLoop::Add(NetTimer& timer) {
    _timers.push_back(&timer);
    if (!std::exchange(_isStarted, true)) _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void NetLoop::Remove(NetTimer& timer) {
    std::ranges::replace(_timers, &timer, nullptr);
}

void NetLoop::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        Pass();
        std::this_thread::sleep_for(PassInterval);
    }
}

void NetLoop::Pass() {
    const auto lock = Lock();
    // An action may start and stop timers: new ones wait for the next pass, stopped ones leave a gap.
    for (std::size_t index = 0, count = _timers.size(); index < count; ++index) {
        try {
            if (NetTimer* timer = _timers[index]) timer->Tick();
        } catch (const std::exception& error) {
            engine::Log::Error("[SocialClient] {}", error.what());
        }
    }
    _retired.clear();
    std::erase(_timers, nullptr);
}

void NetTimer::Start() {
    _due = _loop.Now() + Interval;
    if (!std::exchange(_isRunning, true)) _loop.Add(*this);
}

void NetTimer::Stop() {
    if (std::exchange(_isRunning, false)) _loop.Remove(*this);
}

void NetTimer::Tick() {
    const Instant now = _loop.Now();
    if (now < _due) return;
    _due = now + Interval;
    _action();
}

}  // namespace pawlora::gameserver
