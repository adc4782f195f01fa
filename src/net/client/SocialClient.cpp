/*
 * Owns one connection to the game server at a time and reports its statuses and logic messages
 * through a dispatcher. Init builds a logic layer and a connection service and joins them; their
 * events come back to OnMessageNotify and OnConnectionStatus, which pass them on. The public calls
 * take the network loop's lock before they touch the layers. An inactivity detector runs from Init
 * to Disconnect and suspends or resumes the logic layer.
 */
#include "net/client/SocialClient.h"

#include <fmt/chrono.h>

#include "engine/core/Log.h"
#include "net/client/layers/LogicBase.h"
#include "net/client/layers/MainFrameConnection.h"
#include "net/client/support/Logger.h"

namespace pawlora::gameserver {

SocialClient::SocialClient(ILogger& logger, NetLoop::Clock clock)
    : _logger(logger), _loop(std::move(clock)), _inactivityDetector(_loop, std::chrono::seconds(5)) {
    _inactivityDetector.InactivityDetected = [this] { SetSuspended(true); };
    _inactivityDetector.ActivityResumeDetected = [this] { SetSuspended(false); };
}

SocialClient::~SocialClient() {
    Shutdown();
}

void SocialClient::Init(const ConnectionData& data) {
    const auto lock = _loop.Lock();
    // The earlier connection has to go first, because the two assignments below replace the
    // pointers to its layers.
    AbandonConnection();
    _logic = std::make_unique<LogicBase>(_loop, _logger);
    _connectionService = std::make_unique<MainFrameConnection>(_loop, _logger, data, _lastConnectedPort);
    _connectionService->Dispatcher.AddListener<&SocialClient::OnConnectionStatus>(UIEvent::CONNECTION_STATUS, *this);
    _logic->Dispatcher.AddListener<&SocialClient::OnMessageNotify>(NetMsgEvent::MESSAGE_NOTIFY, *this);
    // Otherwise the ready report of the new connection could carry the player info of the one
    // before.
    _ourInfo.Zero();
    // Connecting comes after the listeners are in place, so that the first status already has
    // somebody to hear it.
    _connectionService->connect(*_logic);
    _inactivityDetector.Start();
}

void SocialClient::Disconnect() {
    const auto lock = _loop.Lock();
    _inactivityDetector.Stop();
    // Nothing to close before the first Init. Otherwise the layers are closed but kept, and it is
    // AbandonConnection that gives them up.
    if (!_logic) return;
    _logic->close();
    _connectionService->finalizeConnectionProcedure();
}

void SocialClient::SendLogicMessage(std::string_view name, std::string_view body) {
    const auto lock = _loop.Lock();
    if (_logic) _logic->msg_layer().send_logic_message(name, body);
}

void SocialClient::Shutdown() {
    {
        // The inner block releases the lock before the loop is stopped, so whatever Stop has to
        // wait for is not held up by it.
        const auto lock = _loop.Lock();
        AbandonConnection();
    }
    _loop.Stop();
}

// Left open, it would keep itself alive with pings for the rest of the run.
void SocialClient::AbandonConnection() {
    if (!_logic) return;
    // The listeners go before the closing, so the old connection's last status is not reported as
    // if it were the new one's.
    _connectionService->Dispatcher.RemoveAllListeners();
    // Disconnect locks the loop again while Init or Shutdown already holds the lock, so that lock
    // must allow the same thread to take it twice.
    Disconnect();
    // The layers are handed over to the loop instead of being destroyed on the spot.
    _loop.Retire(std::move(_connectionService));
    _loop.Retire(std::move(_logic));
}

void SocialClient::OnMessageNotify(const NetMsgEvent& event) {
    if (const auto* message = std::get_if<LogicMsgArgs>(&event.Parameters)) {
        Dispatcher.Dispatch(UIEvent{UIEvent::GAME_LOGIC_MESSAGE, *message});
    } else if (const auto* info = std::get_if<SPlayerInfo>(&event.Parameters)) {
        // Kept for OnConnectionStatus, which copies it into the ready report. Other kinds of
        // notification are ignored.
        _ourInfo = *info;
    }
}

void SocialClient::OnConnectionStatus(const UIEvent& event) {
    // A copy, because the event is const and the ready report is filled in below.
    ConnectionReport report = std::get<ConnectionReport>(event.data);
    engine::Log::Info("[SocialClient] Connection Status: {}", ConnectionStatusesHelper::NameOf(report.status));
    if (report.status == ConnectionStatuses::CONNECTION_STATUS_READY) {
        report.user_id = _ourInfo.ID;
        report.gamestate_ID = _ourInfo.target_ID;
        report.access = _ourInfo.access;
    }
    Dispatcher.Dispatch(UIEvent{UIEvent::CONNECTION_STATUS, report});
}

void SocialClient::SetSuspended(bool isSuspended) {
    // The detector can have something to report when there is no connection to suspend.
    if (!_logic) return;
    const std::tm now = fmt::localtime(std::time(nullptr));
    if (isSuspended) {
        _logger.Log(fmt::format("Suspending connector: {:%F %T}", now));
        _logic->ClientSuspended();
    } else {
        _logger.Log(fmt::format("Resuming connector: {:%F %T}", now));
        _logic->ClientResumed();
    }
}

}  // namespace pawlora::gameserver
