/*
 * Adapts the game server client to the connection interface that the rest of the game uses. Calls
 * go straight to the client, while its statuses and messages come back when the puller empties the
 * queue in the network stage, and are passed on as the interface's own events.
 */
#include "net/client/GameServerConnection.h"

#include "engine/scene/World.h"

namespace pawlora {

MessagesPuller::MessagesPuller(gameserver::SocialClientWrapper& gameServerClient) {
    // The lambda keeps a reference to the client, so the client has to outlive this subscription.
    engine::World::Current().On(engine::Stage::Network).Subscribe(*this, [&gameServerClient] {
        gameServerClient.ProcessMessageQueue();
    });
}

GameServerConnection::GameServerConnection() {
    _client.OnConnectionStatusChanged.Subscribe(*this, &GameServerConnection::OnStatus);
    _client.OnLogicMessageReceived.Subscribe(*this, [this](const gameserver::LogicMsgArgs& message) {
        MessageReceived.Invoke({message.MessageId, message.Data});
    });
}

// Reconnecting is left to the backend manager, which can also fetch a new session.
void GameServerConnection::SetupConnection(int playerId, const GameServer& gameServer) {
    // The player is both the one who connects and the target. The timeout is three minutes in
    // milliseconds.
    _client.Init({.Host = gameServer.Host,
                  .Ports = gameServer.Ports,
                  .Id = playerId,
                  .TargetId = playerId,
                  .Sid = gameServer.SessionId,
                  .GroupId = gameServer.GroupId,
                  .Reconnectable = false,
                  .SocketInactivityTimeoutMsec = 180'000});
}

void GameServerConnection::CloseConnection() {
    _client.Disconnect();
    // The client's status comes later through the queue, so the flag is cleared here to make
    // Ready() false as soon as this returns.
    _isReady = false;
}

void GameServerConnection::SendMessage(std::string_view message, std::string_view body) {
    _client.SendLogicMessage(message, body);
}

void GameServerConnection::OnStatus(const gameserver::ConnectionStatusArgs& args) {
    using enum gameserver::ConnectionStatuses;
    // Updated before the event is raised, so a subscriber that calls Ready() gets the same answer
    // as the event carries.
    _isReady = args.Status == CONNECTION_STATUS_READY;
    // A plain disconnection leaves all three flags false, which is how the interface expresses a
    // lost connection. Refused credentials are marked separately, so that a listener can tell the
    // two apart.
    ConnectionStatusChanged.Invoke({
        .Ready = _isReady,
        .Connecting = args.Status == CONNECTION_STATUS_CONNECTING || args.Status == CONNECTION_STATUS_RECONNECTING,
        .HasBadCredentials = args.Status == CONNECTION_STATUS_DISCONNECTED_BAD_CREDENTIALS,
    });
}

}  // namespace pawlora
