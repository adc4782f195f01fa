#pragma once

#include <deque>
#include <mutex>

#include "engine/core/Event.h"
#include "net/client/SocialClient.h"

namespace pawlora::gameserver {

struct ConnectionStatusArgs {
    ConnectionStatuses Status{};              ///< Only in OnConnectionStatusChanged.
    SimpleConnectionStatuses SimpleStatus{};  ///< Only in the other events.
    std::optional<std::string> Reason;
};

/// Brings the client's news over to the main thread: all its events are raised by ProcessMessageQueue, in order.
class SocialClientWrapper final : public SocialClient {
public:
    explicit SocialClientWrapper(ILogger& logger, NetLoop::Clock clock = std::chrono::steady_clock::now);
    ~SocialClientWrapper() { Shutdown(); }

    /// Delivers one event at most. Call it every frame: without the calls the connection is suspended.
    void ProcessMessageQueue();
    /// The latest status, which may not have been delivered yet.
    ConnectionStatuses ConnectionStatus() const;

    using StatusEvent = engine::Event<const ConnectionStatusArgs&>;
    engine::Event<const LogicMsgArgs&> OnLogicMessageReceived;
    StatusEvent OnConnectionStatusChanged;
    StatusEvent OnConnect;
    StatusEvent OnDisconnect;
    StatusEvent OnReconnectionBegin;
    StatusEvent OnReconnectionSuccess;
    StatusEvent OnReconnectionTimeout;

private:
    struct QueuedEvent {
        UIEvent Event;
        /// Judged when the event was queued, against the last status delivered by then.
        bool ChangesSimpleStatus = false;
    };

    void Enqueue(const UIEvent& event);
    std::optional<QueuedEvent> Dequeue();
    void Deliver(const ConnectionReport& report, bool changesSimpleStatus);
    const StatusEvent* GetConnectionEventHandler(SimpleConnectionStatuses previous, SimpleConnectionStatuses now) const;

    /// Guards the three members below. Nothing else is locked, and no listener called, while it is held.
    mutable std::mutex _mutex;
    std::deque<QueuedEvent> _eventsQueue;
    ConnectionStatuses _connectionStatus{};
    SimpleConnectionStatuses _currentSimpleConnectionStatus{};
};

}  // namespace pawlora::gameserver
