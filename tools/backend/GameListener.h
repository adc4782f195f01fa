#pragma once

#include <cstdint>
#include <memory>

namespace pawlora::backend {

class Accounts;
class GameLogic;
class Stagehand;

/// The game server's TCP side, on a free loopback port and a thread of its own.
class GameListener {
public:
    GameListener(Accounts& accounts, GameLogic& logic, Stagehand& stagehand);
    ~GameListener();

    std::uint16_t Port() const;

    /// Hangs up on everybody, without a word.
    void DropConnections();
    /// Asks everybody to move to another server, which is this one again.
    void TransferConnections();

private:
    class Connection;
    class Server;

    std::unique_ptr<Server> _server;
};

}  // namespace pawlora::backend
