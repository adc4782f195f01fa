#pragma once

#include "engine/core/Object.h"
#include "net/backend/messages/MsgHandlers.h"

namespace pawlora {

class BackendManager;
class IConnection;
struct MessageReceivedEventArgs;
struct StatusChangedEventArgs;

/// The game's side of the conversation with the game server. Making it starts the backend; once connected it asks, once
/// a run, whether this version may play and then for the configuration. It hands every logic message to its handler.
class GameServices final : public engine::Object {
public:
    GameServices(ConfigMsgHandler& config, GamestateMsgHandler& gamestate, VersionMsgHandler& version,
                 BackendManager& backend, IConnection& connection);

    void ClientVersion(VersionMsgHandler::Callback callback);
    void GetConfig(ConfigMsgHandler::Callback callback);

    /// True until the first connection, and from every failure until the next connection.
    bool Connecting = true;

private:
    void HandleMessage(const MessageReceivedEventArgs& message);
    void OnConnectionStatusChanged(const StatusChangedEventArgs& status);
    void StartConnectionResult(bool isSuccess);
    void ClientVersionResult(bool status, bool isUpdateRequired);
    void ConfigResult(bool status);
    void OnFailure();

    ConfigMsgHandler& _config;
    VersionMsgHandler& _version;
    IConnection& _connection;
    std::map<std::string_view, BaseMsgHandler*> _handlers;
    /// Gamestate messages count their own ids.
    int _lastRequestId = 0;
    int _reconnectAttempts = 0;
    bool _hasVersion = false;
    bool _hasGameConfig = false;
};

}  // namespace pawlora
