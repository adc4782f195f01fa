#include "net/client/layers/MainFrameConnection.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ranges>
#include <utility>

#include "net/client/layers/LogicBase.h"
#include "net/client/support/Logger.h"
#include "net/client/wire/NetMsg.h"

namespace pawlora::gameserver {
namespace {

using enum ConnectionStatuses;
using ConnectionStatusesHelper::NameOf;

/// What is not a port number becomes port 0, to which the attempt then fails like any other.
std::uint16_t ParsePort(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    std::uint16_t port = 0;
    std::from_chars(text.data(), text.data() + text.size(), port);
    return port;
}

}  // namespace

MainFrameConnection::MainFrameConnection(NetLoop& loop, ILogger& logger, ConnectionData data,
                                         std::uint16_t& lastConnectedPort)
    : _logger(logger),
      _data(std::move(data)),
      _lastConnectedPort(lastConnectedPort),
      _reconnectTimer(loop, std::chrono::seconds(1), [this] { ConnectToCurrentPort(); }) {}

void MainFrameConnection::connect(LogicBase& logic) {
    _logic = &logic;
    _currentPort = ChoosePort(_data.Ports);
    _retryConnection.reset();
    logic.Dispatcher.AddListener<&MainFrameConnection::OnMessageNotify>(NetMsgEvent::MESSAGE_NOTIFY, *this);
    logic.Dispatcher.AddListener<&MainFrameConnection::OnSocketStatus>(UIEvent::SOCKET_STATUS, *this);
    _status = INTERNAL_CONNECTION_STATUS_CONNECTING_SOCKET;
    dispatch_connection_status(CONNECTION_STATUS_CONNECTING);
    ConnectToCurrentPort();
}

void MainFrameConnection::finalizeConnectionProcedure() {
    if (LogicBase* logic = std::exchange(_logic, nullptr)) {
        logic->Dispatcher.RemoveListener<&MainFrameConnection::OnMessageNotify>(NetMsgEvent::MESSAGE_NOTIFY, *this);
        logic->Dispatcher.RemoveListener<&MainFrameConnection::OnSocketStatus>(UIEvent::SOCKET_STATUS, *this);
    }
    _reconnectTimer.Stop();
    _status = INTERNAL_CONNECTION_STATUS_NONE;
}

void MainFrameConnection::OnMessageNotify(const NetMsgEvent& event) {
    _logger.Log(fmt::format("omn({})", event.Msgid));
    switch (event.Msgid) {
        case NetMsg::IGM_ACCEPT:
            Advance(INTERNAL_CONNECTION_STATUS_CONNECTED_SOCKET, INTERNAL_CONNECTION_STATUS_ACCEPTED_SOCKET);
            break;
        case NetMsg::IGM_SESSION:
            Advance(INTERNAL_CONNECTION_STATUS_ACCEPTED_SOCKET, INTERNAL_CONNECTION_STATUS_CREDENTIALS_VALIDATED);
            break;
        case NetMsg::IGM_REGISTRATION_END: return OnRegistrationEnd();
        case NetMsg::IGM_CONNECTION_CLOSE: return OnClose(std::get<ClosingReason>(event.Parameters));
        case NetMsg::IGM_CONNECTION_REJECT: return OnReject(std::get<ClosingReason>(event.Parameters));
        case NetMsg::IGM_MESSAGE_DIALOG: return OnDialog(std::get<SMessageDialog>(event.Parameters));
        case NetMsg::IGM_CONNECTION_RETRY: return OnRetry(std::get<SConnectionRetry>(event.Parameters));
    }
}

void MainFrameConnection::OnRegistrationEnd() {
    _logic->sync_socket_inactivity_timout();
    if (!Advance(INTERNAL_CONNECTION_STATUS_CREDENTIALS_VALIDATED, INTERNAL_CONNECTION_STATUS_IN_CORRECT_GROUP)) return;
    reset_reconnect_attempts();
    dispatch_connection_status(CONNECTION_STATUS_READY);
}

void MainFrameConnection::OnClose(const ClosingReason& reason) {
    if (!HasReachedServer()) return;
    GiveUp(INTERNAL_CONNECTION_STATUS_FAILURE_CREDENTIALS_REJECTED, reason.text);
    dispatch_connection_status(CONNECTION_STATUS_DISCONNECTED);
}

void MainFrameConnection::OnReject(const ClosingReason& reason) {
    if (_status != INTERNAL_CONNECTION_STATUS_ACCEPTED_SOCKET &&
        _status != INTERNAL_CONNECTION_STATUS_FAILURE_SOCKET_ERROR) {
        return;
    }
    GiveUp(INTERNAL_CONNECTION_STATUS_FAILURE_CREDENTIALS_REJECTED, reason.text);
    dispatch_connection_status(CONNECTION_STATUS_DISCONNECTED_BAD_CREDENTIALS);
}

// The status follows when the message layer closes the socket.
void MainFrameConnection::OnDialog(const SMessageDialog& dialog) {
    if (!dialog.EndsConnection() || !HasReachedServer()) return;
    GiveUp(INTERNAL_CONNECTION_STATUS_FAILURE_AFTER_CREDENTIALS_VALIDATED, dialog.text);
}

void MainFrameConnection::OnRetry(const SConnectionRetry& retry) {
    const bool isLoggedIn = _status == INTERNAL_CONNECTION_STATUS_CREDENTIALS_VALIDATED ||
                            _status == INTERNAL_CONNECTION_STATUS_IN_CORRECT_GROUP;
    const bool isOurTarget = retry.location_ID == _data.TargetLocationId ||
                             (retry.location_ID.empty() && retry.gamestate_ID == _data.TargetId) ||
                             retry.location_ID == fmt::format("gamestate.{}", _data.TargetId);
    if (isLoggedIn && isOurTarget) _retryConnection = retry;
}

void MainFrameConnection::OnSocketStatus(const UIEvent& event) {
    const auto status = std::get<ESocketStatuses>(event.data);
    _logger.Log(fmt::format("oss({})", NameOf(status)));
    switch (status) {
        case ESocketStatuses::ESS_CONNECTED: return OnSocketConnected();
        case ESocketStatuses::ESS_ERROR: return OnSocketError();
        case ESocketStatuses::ESS_CLOSED_GENTLY: return OnClosedGently();
    }
}

void MainFrameConnection::OnSocketConnected() {
    if (Advance(INTERNAL_CONNECTION_STATUS_CONNECTING_SOCKET, INTERNAL_CONNECTION_STATUS_CONNECTED_SOCKET)) {
        _lastConnectedPort = _logic->Port();
        _availablePorts.clear();
    }
    if (!is_reconnecting()) dispatch_connection_status(CONNECTION_STATUS_CONNECTING);
}

void MainFrameConnection::OnSocketError() {
    if (const auto target = std::exchange(_retryConnection, std::nullopt)) {
        Transfer(*target);
    } else if (!_availablePorts.empty()) {
        PrepareAttempt(false);
        _currentPort = TakePort();
        ConnectToCurrentPort();
    } else if (_logic->handshake_timed_out()) {
        PrepareAttempt(true);
        ConnectToCurrentPort();
    } else if (can_reconnect()) {
        Reconnect();
    } else {
        _status = INTERNAL_CONNECTION_STATUS_FAILURE_SOCKET_ERROR;
        dispatch_connection_status(CONNECTION_STATUS_DISCONNECTED);
    }
}

void MainFrameConnection::OnClosedGently() {
    _remainingReconnects = 0;
    finalizeConnectionProcedure();
    _status = INTERNAL_CONNECTION_STATUS_CLOSED_GENTLY;
    dispatch_connection_status(CONNECTION_STATUS_DISCONNECTED);
}

void MainFrameConnection::Transfer(const SConnectionRetry& target) {
    const std::uint16_t port = ChoosePort(target.ports);
    PrepareAttempt(false);
    dispatch_connection_status(CONNECTION_STATUS_CONNECTING_TRANSFER);
    _logic->connect(HostFromAddress(target.host), port, target.group_id, _data);
}

void MainFrameConnection::Reconnect() {
    dispatch_connection_status(CONNECTION_STATUS_RECONNECTING);
    --_remainingReconnects;
    PrepareAttempt(true);
    if (is_first_reconnect_attempt()) {
        ConnectToCurrentPort();
    } else {
        _reconnectTimer.Start();
    }
}

void MainFrameConnection::PrepareAttempt(bool hardcoreHandshake) {
    _logic->init_msg_layer(hardcoreHandshake);
    _status = INTERNAL_CONNECTION_STATUS_CONNECTING_SOCKET;
}

void MainFrameConnection::ConnectToCurrentPort() {
    _reconnectTimer.Stop();
    _logic->connect(_data.Host, _currentPort, _data.GroupId, _data);
}

void MainFrameConnection::GiveUp(EInternalStatuses status, const std::string& reason) {
    _remainingReconnects = 0;
    _lastDisconnectionMessage = reason;
    _status = status;
}

bool MainFrameConnection::Advance(EInternalStatuses from, EInternalStatuses to) {
    if (_status != from) return false;
    _status = to;
    return true;
}

bool MainFrameConnection::HasReachedServer() const {
    return (_status >= INTERNAL_CONNECTION_STATUS_CONNECTED_SOCKET &&
            _status <= INTERNAL_CONNECTION_STATUS_IN_CORRECT_GROUP) ||
           _status == INTERNAL_CONNECTION_STATUS_FAILURE_SOCKET_ERROR;
}

/// The port that worked last goes first; the others wait their turn.
std::uint16_t MainFrameConnection::ChoosePort(std::string_view ports) {
    _availablePorts.clear();
    for (const auto entry : std::views::split(ports, ',')) {
        _availablePorts.push_back(ParsePort({entry.begin(), entry.end()}));
    }
    const auto known = std::ranges::find(_availablePorts, _lastConnectedPort);
    if (_lastConnectedPort > 0 && known != _availablePorts.end())
        std::rotate(_availablePorts.begin(), known, known + 1);
    return _availablePorts.empty() ? 0 : TakePort();
}

std::uint16_t MainFrameConnection::TakePort() {
    const std::uint16_t port = _availablePorts.front();
    _availablePorts.pop_front();
    return port;
}

void MainFrameConnection::dispatch_connection_status(ConnectionStatuses status) {
    _logger.Log(fmt::format("dcs({})", NameOf(status)));
    const bool followsRefusal = _lastDispatchedStatus == CONNECTION_STATUS_DISCONNECTED_BAD_CREDENTIALS &&
                                status == CONNECTION_STATUS_DISCONNECTED;
    if (status == _lastDispatchedStatus || followsRefusal) return;

    _lastDispatchedStatus = status;
    ConnectionReport report{status};
    if (status == CONNECTION_STATUS_DISCONNECTED || status == CONNECTION_STATUS_DISCONNECTED_BAD_CREDENTIALS) {
        report.reason = _lastDisconnectionMessage;
    }
    Dispatcher.Dispatch(UIEvent{UIEvent::CONNECTION_STATUS, report});
    _lastDisconnectionMessage.clear();
}

}  // namespace pawlora::gameserver
