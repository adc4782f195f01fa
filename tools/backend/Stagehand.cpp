/*
 * Keeps the faults and the history behind one mutex, and wakes the threads parked in WaitWhileHeld
 * whenever the faults are replaced.
 */
#include "backend/Stagehand.h"

namespace pawlora::backend {
namespace {

constexpr std::size_t HistoryLength = 1000;

}  // namespace

void Stagehand::SetFaults(Faults faults) {
    {
        std::scoped_lock lock(_mutex);
        _faults = std::move(faults);
    }
    _faultsChanged.notify_all();
}

Faults Stagehand::CurrentFaults() const {
    std::scoped_lock lock(_mutex);
    return _faults;
}

void Stagehand::WaitWhileHeld(const std::string& path) const {
    std::unique_lock lock(_mutex);
    // The empty text is tested first because find would locate it in every path and hold them all.
    _faultsChanged.wait(
        lock, [&] { return _faults.HeldRequests.empty() || path.find(_faults.HeldRequests) == std::string::npos; });
}

void Stagehand::Note(std::string line) {
    std::scoped_lock lock(_mutex);
    if (_history.size() == HistoryLength) _history.pop_front();
    _history.push_back(std::move(line));
}

std::vector<std::string> Stagehand::History() const {
    std::scoped_lock lock(_mutex);
    return {_history.begin(), _history.end()};
}

}  // namespace pawlora::backend
