#pragma once

#include <cstdint>
#include <memory>

namespace pawlora::backend {

class Accounts;
class GameLogic;
class Stagehand;

/// The game server's TCP side, on a loopback port and a thread of its own.
class GameListener {
public:
    /// Listens on `port` when it is free, as a server that comes back after a restart does, else on any free one.
    GameListener(Accounts& accounts, GameLogic& logic, Stagehand& stagehand, std::uint16_t port = 0);
    ~GameListener();

    std::uint16_t Port() const;

    /// Hangs up on everybody, without a word.
    void DropConnections();
    /// Asks everybody to move to another server, which is this one again.
    void TransferConnections();
    /// Answers the requests for gamestates that were held back: with the gamestate as it is by now, or with a refusal.
    void AnswerHeldGamestates(bool refuse = false);

private:
    class Connection;
    class Server;

    std::unique_ptr<Server> _server;
};

}  // namespace pawlora::backend
