#pragma once

#include <deque>
#include <optional>
#include <string>

#include "net/client/layers/NetEvents.h"
#include "net/client/support/EventDispatcher.h"
#include "net/client/support/NetLoop.h"

namespace pawlora::gameserver {

class ILogger;
class LogicBase;

/// Drives one connection from its first attempt to its end: tries the ports in turn, follows the login and the server's
/// requests to move, retries where that is allowed, and publishes "connection_status" on Dispatcher.
class MainFrameConnection {
public:
    static constexpr int MAX_RECONNECT_ATTEMPTS = 3;

    /// `lastConnectedPort` outlives the connection: the next one starts with the port that worked.
    MainFrameConnection(NetLoop& loop, ILogger& logger, ConnectionData data, std::uint16_t& lastConnectedPort);

    void connect(LogicBase& logic);
    /// Stops listening to the logic, and so stops for good.
    void finalizeConnectionProcedure();

    void reset_reconnect_attempts() { _remainingReconnects = _data.Reconnectable ? MAX_RECONNECT_ATTEMPTS : 0; }
    bool is_reconnecting() const { return _remainingReconnects < MAX_RECONNECT_ATTEMPTS; }
    bool can_reconnect() const { return _remainingReconnects > 0; }
    int reconnect_attempt_counter() const { return MAX_RECONNECT_ATTEMPTS - _remainingReconnects; }
    bool is_first_reconnect_attempt() const { return reconnect_attempt_counter() == 1; }

    EventDispatcher Dispatcher;

private:
    enum class EInternalStatuses {
        INTERNAL_CONNECTION_STATUS_NONE = 0,
        INTERNAL_CONNECTION_STATUS_CONNECTING_SOCKET = 10,
        INTERNAL_CONNECTION_STATUS_CONNECTED_SOCKET = 20,
        INTERNAL_CONNECTION_STATUS_ACCEPTED_SOCKET = 21,
        INTERNAL_CONNECTION_STATUS_CREDENTIALS_VALIDATED = 22,
        INTERNAL_CONNECTION_STATUS_IN_CORRECT_GROUP = 23,
        INTERNAL_CONNECTION_STATUS_FAILURE_CREDENTIALS_REJECTED = 30,
        INTERNAL_CONNECTION_STATUS_FAILURE_AFTER_CREDENTIALS_VALIDATED = 31,
        INTERNAL_CONNECTION_STATUS_FAILURE_SOCKET_ERROR = 32,
        INTERNAL_CONNECTION_STATUS_CLOSED_GENTLY = 33,
    };
    using enum EInternalStatuses;

    void OnMessageNotify(const NetMsgEvent& event);
    void OnRegistrationEnd();
    void OnClose(const ClosingReason& reason);
    void OnReject(const ClosingReason& reason);
    void OnDialog(const SMessageDialog& dialog);
    void OnRetry(const SConnectionRetry& retry);

    void OnSocketStatus(const UIEvent& event);
    void OnSocketConnected();
    void OnSocketError();
    void OnClosedGently();

    void Transfer(const SConnectionRetry& target);
    void Reconnect();
    void PrepareAttempt(bool hardcoreHandshake);
    void ConnectToCurrentPort();
    void GiveUp(EInternalStatuses status, const std::string& reason);
    bool Advance(EInternalStatuses from, EInternalStatuses to);
    bool HasReachedServer() const;

    std::uint16_t ChoosePort(std::string_view ports);
    std::uint16_t TakePort();
    void dispatch_connection_status(ConnectionStatuses status);

    ILogger& _logger;
    ConnectionData _data;
    std::uint16_t& _lastConnectedPort;
    LogicBase* _logic = nullptr;
    EInternalStatuses _status = INTERNAL_CONNECTION_STATUS_NONE;
    ConnectionStatuses _lastDispatchedStatus = ConnectionStatuses::CONNECTION_STATUS_NONE;
    std::uint16_t _currentPort = 0;
    /// The ports not tried yet.
    std::deque<std::uint16_t> _availablePorts;
    int _remainingReconnects = 0;
    /// Where the server has asked us to go once this socket has closed.
    std::optional<SConnectionRetry> _retryConnection;
    std::string _lastDisconnectionMessage;
    NetTimer _reconnectTimer;
};

}  // namespace pawlora::gameserver
