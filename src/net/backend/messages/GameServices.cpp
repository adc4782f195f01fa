/*
 * Runs the opening conversation with the game server and routes incoming messages. The constructor
 * subscribes to the connection and starts the backend; a successful start leads to the version
 * question, its reply to the configuration request, and the reply to that ends the chain. The
 * steps are linked by callbacks, and a step that fails goes to OnFailure instead of the next one.
 * Version and config requests draw their ids from one counter, and the id in a reply finds the
 * callback again.
 */
#include "net/backend/messages/GameServices.h"

#include "app/config/PawloraAppDataUtility.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "net/backend/BackendManager.h"
#include "net/client/IConnection.h"

namespace pawlora {

using engine::Json;

GameServices::GameServices(ConfigMsgHandler& config, GamestateMsgHandler& gamestate, VersionMsgHandler& version,
                           BackendManager& backend, IConnection& connection)
    : _config(config),
      _version(version),
      _connection(connection),
      _handlers{{LogicMessage::ClientVersion, &version},
                {LogicMessage::GetConfig, &config},
                {LogicMessage::GetGamestate, &gamestate},
                {LogicMessage::UpdateGamestate, &gamestate}} {
    // Both subscriptions come before StartConnections, so no status or message that the start
    // brings about can be missed.
    connection.MessageReceived.Subscribe(*this, &GameServices::HandleMessage);
    connection.ConnectionStatusChanged.Subscribe(*this, &GameServices::OnConnectionStatusChanged);
    backend.StartConnections([this](bool isSuccess) { StartConnectionResult(isSuccess); });
}

void GameServices::ClientVersion(VersionMsgHandler::Callback callback) {
    const Json request = Json::Object({{"Version", PawloraAppDataUtility::GetAppVersion()},
                                       {"Platform", PawloraAppDataUtility::GetPlatform()},
                                       {"RequestId", ++_lastRequestId}});
    // Building the body has already raised the counter, so the id sent and the id registered below
    // are the same number. On a new object this request has id 1, and the GetConfig that follows
    // has id 2.
    _connection.SendMessage(LogicMessage::ClientVersion, request.Dump());
    _version.Add(_lastRequestId, std::move(callback));
}

void GameServices::GetConfig(ConfigMsgHandler::Callback callback) {
    _connection.SendMessage(LogicMessage::GetConfig, Json::Object({{"RequestId", ++_lastRequestId}}).Dump());
    _config.Add(_lastRequestId, std::move(callback));
}

void GameServices::HandleMessage(const MessageReceivedEventArgs& message) {
    // The map's keys are views of the LogicMessage constants, which live as long as the program,
    // and the lookup compares their text.
    const auto handler = _handlers.find(message.Message);
    if (handler == _handlers.end()) return engine::Log::Error("[GameServices] Unknown message {:?}", message.Message);
    try {
        // An unreadable body costs only this one message. Exceptions other than JsonError, such as
        // the logic_error of a repeated request id, pass on to whoever raised the event.
        handler->second->HandleMessage(message.Message, message.Body);
    } catch (const engine::JsonError& error) {
        engine::Log::Error("[GameServices] Cannot read {}: {}", message.Message, error.what());
    }
}

void GameServices::OnConnectionStatusChanged(const StatusChangedEventArgs& status) {
    // While Connecting is set, the first start is still running or a failure has already been
    // noted, so a lost status changes nothing. Refused credentials count as a loss too, because
    // that status has neither Ready nor Connecting set.
    if (!Connecting && !status.Ready && !status.Connecting) OnFailure();
}

void GameServices::StartConnectionResult(bool isSuccess) {
    if (!isSuccess) return OnFailure();
    Connecting = false;
    if (_hasVersion) return ClientVersionResult(true, false);
    ClientVersion([this](bool status, bool isUpdateRequired) { ClientVersionResult(status, isUpdateRequired); });
}

void GameServices::ClientVersionResult(bool status, bool isUpdateRequired) {
    _hasVersion = true;
    if (!status || isUpdateRequired) return OnFailure();
    if (!_hasGameConfig) GetConfig([this](bool configStatus) { ConfigResult(configStatus); });
}

void GameServices::ConfigResult(bool status) {
    _hasGameConfig = true;
    if (!status) OnFailure();
}

// The reconnecting itself is the backend manager's; the next ready connection takes up the sequence.
void GameServices::OnFailure() {
    engine::Log::Info("[GameServices] Attempting to Reconnect.");
    engine::Log::Debug("[GameServices] Failures so far: {}", ++_reconnectAttempts);
    // Lost statuses are ignored from here until StartConnectionResult reports a success and clears
    // the flag.
    Connecting = true;
}

}  // namespace pawlora
