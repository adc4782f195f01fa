#pragma once

#include <optional>
#include <string>

#include "net/client/layers/TcpSocket.h"
#include "net/client/support/NetLoop.h"

namespace pawlora::gameserver {

class EventDispatcher;
class ILogger;
class NetMsgBase;

/// The socket worker of one connection attempt. In each pass of the network thread it writes the queued frames and
/// appends what has arrived to the message object. It raises "OnInit", "OnParse" and, once at most, "OnErrorStatus".
class TCPSocketThread {
public:
    struct ConnectionData {
        std::string Host;
        std::uint16_t Port = 0;
        Milliseconds SocketConnectionTimeout{};
        Milliseconds SocketInactivityTimeout{};  ///< How long a peer may refuse to take our bytes.
    };

    TCPSocketThread(NetLoop& loop, ILogger& logger, NetMsgBase& msg, EventDispatcher& dispatcher, ConnectionData data);

    /// Raises nothing. Queued frames go out if the system takes them at once.
    void Close();
    /// While suspended nothing is written or read; frames still queue up.
    void Suspend() { _suspended = true; }
    void Resume();
    bool Connected() const { return _connected; }

private:
    void GuardedPass();
    void AwaitConnection();
    void Write();
    void Read();
    void OnOutChunkReady(NetMsgBase& msg);
    void ProperSocketClose();

    NetLoop& _loop;
    ILogger& _logger;
    NetMsgBase& _msg;
    EventDispatcher& _dispatcher;
    ConnectionData _data;
    std::optional<TcpSocket> _socket;
    /// Finished frames, oldest first, that the system has not taken yet.
    std::string _inputQueue;
    /// When the attempt began; once connected, when writing last made headway.
    Instant _waitingSince;
    bool _connected = false;
    bool _suspended = false;
    NetTimer _pass;
};

}  // namespace pawlora::gameserver
