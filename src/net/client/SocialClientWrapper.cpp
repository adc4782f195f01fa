#include "net/client/SocialClientWrapper.h"

#include <utility>

namespace pawlora::gameserver {

using ConnectionStatusesHelper::Simplyfy;

SocialClientWrapper::SocialClientWrapper(ILogger& logger, NetLoop::Clock clock)
    : SocialClient(logger, std::move(clock)) {
    Dispatcher.AddListener<&SocialClientWrapper::Enqueue>(UIEvent::CONNECTION_STATUS, *this);
    Dispatcher.AddListener<&SocialClientWrapper::Enqueue>(UIEvent::GAME_LOGIC_MESSAGE, *this);
}

void SocialClientWrapper::ProcessMessageQueue() {
    ActivityTick();
    const std::optional<QueuedEvent> next = Dequeue();
    if (!next) return;
    if (const auto* report = std::get_if<ConnectionReport>(&next->Event.data)) {
        Deliver(*report, next->ChangesSimpleStatus);
    } else {
        OnLogicMessageReceived.Invoke(std::get<LogicMsgArgs>(next->Event.data));
    }
}

ConnectionStatuses SocialClientWrapper::ConnectionStatus() const {
    std::scoped_lock lock(_mutex);
    return _connectionStatus;
}

void SocialClientWrapper::Enqueue(const UIEvent& event) {
    std::scoped_lock lock(_mutex);
    QueuedEvent& queued = _eventsQueue.emplace_back(QueuedEvent{event});
    if (const auto* report = std::get_if<ConnectionReport>(&event.data)) {
        _connectionStatus = report->status;
        queued.ChangesSimpleStatus = Simplyfy(report->status) != _currentSimpleConnectionStatus;
    }
}

std::optional<SocialClientWrapper::QueuedEvent> SocialClientWrapper::Dequeue() {
    std::scoped_lock lock(_mutex);
    if (_eventsQueue.empty()) return std::nullopt;
    QueuedEvent oldest = std::move(_eventsQueue.front());
    _eventsQueue.pop_front();
    return oldest;
}

void SocialClientWrapper::Deliver(const ConnectionReport& report, bool changesSimpleStatus) {
    OnConnectionStatusChanged.Invoke({.Status = report.status, .Reason = report.reason});
    if (!changesSimpleStatus || report.status == ConnectionStatuses::CONNECTION_STATUS_CONNECTING_TRANSFER) return;

    const SimpleConnectionStatuses now = Simplyfy(report.status);
    std::unique_lock lock(_mutex);
    const SimpleConnectionStatuses previous = std::exchange(_currentSimpleConnectionStatus, now);
    lock.unlock();
    if (const StatusEvent* event = GetConnectionEventHandler(previous, now)) {
        event->Invoke({.SimpleStatus = now, .Reason = report.reason});
    }
}

const SocialClientWrapper::StatusEvent* SocialClientWrapper::GetConnectionEventHandler(
    SimpleConnectionStatuses previous, SimpleConnectionStatuses now) const {
    using enum SimpleConnectionStatuses;
    const bool wasReconnecting = previous == CONNECTION_STATUS_RECONNECTING;
    switch (now) {
        case CONNECTION_STATUS_RECONNECTING: return &OnReconnectionBegin;
        case CONNECTION_STATUS_DISCONNECTED: return wasReconnecting ? &OnReconnectionTimeout : &OnDisconnect;
        case CONNECTION_STATUS_READY:
            if (wasReconnecting) return &OnReconnectionSuccess;
            return previous == CONNECTION_STATUS_CONNECTING ? &OnConnect : nullptr;
        default: return nullptr;
    }
}

}  // namespace pawlora::gameserver
