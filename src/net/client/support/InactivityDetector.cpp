#include "net/client/support/InactivityDetector.h"

namespace pawlora::gameserver {

InactivityDetector::InactivityDetector(NetLoop& loop, std::chrono::seconds threshold)
    : _loop(loop),
      _threshold(threshold),
      _lastActivityTickTimestamp(loop.Now()),
      _timer(loop, std::chrono::seconds(1), [this] { Check(); }) {}

void InactivityDetector::Start() {
    _timer.Start();
    _isActive = true;
}

void InactivityDetector::Stop() {
    _timer.Stop();
    _isActive = false;
}

void InactivityDetector::Check() {
    const bool isActive = _loop.Now() - _lastActivityTickTimestamp.Value() < _threshold;
    const std::function<void()>& listener = isActive ? ActivityResumeDetected : InactivityDetected;
    if (isActive == _isActive || !listener) return;
    _isActive = isActive;
    listener();
}

}  // namespace pawlora::gameserver
