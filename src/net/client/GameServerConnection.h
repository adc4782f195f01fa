/*
 * Declares the game's connection to its server, which owns the client, the client's logger and the
 * object that pumps its queue. Without the pumping, neither statuses nor messages would come out
 * of the client.
 */
#pragma once

#include "net/client/IConnection.h"
#include "net/client/SocialClientWrapper.h"
#include "net/client/support/Logger.h"

namespace pawlora {

/// Pumps a client's queue in the network stage of every frame.
class MessagesPuller final : public engine::Object {
public:
    explicit MessagesPuller(gameserver::SocialClientWrapper& gameServerClient);

    std::string Path() const override { return "GameServerMessagesPuller"; }
};

class GameServerConnection final : public engine::Object, public IConnection {
public:
    GameServerConnection();

    bool Ready() const override { return _isReady; }
    void SetupConnection(int playerId, const GameServer& gameServer) override;
    void CloseConnection() override;
    void SendMessage(std::string_view message, std::string_view body) override;

private:
    void OnStatus(const gameserver::ConnectionStatusArgs& args);

    // The order of these three members matters. The client is built with the logger and the puller
    // with the client, and destruction runs the other way, so the puller goes first.
    gameserver::EngineLogger _logger;
    gameserver::SocialClientWrapper _client{_logger};
    MessagesPuller _puller{_client};
    // Follows the last status received, except that CloseConnection clears it ahead of the status.
    bool _isReady = false;
};

}  // namespace pawlora
