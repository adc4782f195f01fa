#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace pawlora {

/// The game server that an account is to use, and the session that it may open there.
struct GameServer {
    int GroupId = 0;
    std::string Host;
    std::string Ports;  ///< Separated by commas.
    std::string SessionId;
};

/// With no flag set, the connection is lost.
struct StatusChangedEventArgs {
    bool Ready = false;
    bool Connecting = false;
    bool HasBadCredentials = false;
};

struct MessageReceivedEventArgs {
    std::string Message;  ///< The logic message's name.
    std::string Body;     ///< Its JSON.
};

/// The game server, as the game sees it. Every call returns at once, and trouble is a status, never an exception.
/// The events are raised on the main thread, one a frame at most.
class IConnection {
public:
    virtual ~IConnection() = default;

    virtual bool Ready() const = 0;
    virtual void SetupConnection(int playerId, const GameServer& gameServer) = 0;
    /// Ready is false at once; the status follows.
    virtual void CloseConnection() = 0;
    /// Dropped without notice while there is no socket.
    virtual void SendMessage(std::string_view message, std::string_view body) = 0;

    engine::Event<const StatusChangedEventArgs&> ConnectionStatusChanged;
    engine::Event<const MessageReceivedEventArgs&> MessageReceived;
};

/// The names of the logic messages.
namespace LogicMessage {
inline constexpr std::string_view ClientVersion = "application/ClientVersion";
inline constexpr std::string_view GetConfig = "application/GetConfig";
inline constexpr std::string_view GetGamestate = "application/GetGamestate";
inline constexpr std::string_view UpdateGamestate = "application/UpdateGamestate";
}  // namespace LogicMessage

}  // namespace pawlora
