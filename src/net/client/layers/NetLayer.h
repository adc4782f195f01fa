#pragma once

#include <memory>
#include <string>

#include "net/client/layers/TCPSocketThread.h"
#include "net/client/wire/NetMsgBase.h"

namespace pawlora::gameserver {

/// The address, the message object and the socket worker of one connection attempt.
class NetLayer {
public:
    NetLayer(NetLoop& loop, ILogger& logger, EventDispatcher& dispatcher, Milliseconds connectionTimeout);

    void SetHost(std::string host);
    void SetPort(std::uint16_t port) { _port = port; }
    /// The host as the ticket carries it; 0 for a host name.
    std::uint32_t H() const { return _address; }
    std::uint16_t P() const { return _port; }

    void Connect();
    /// Raises "OnDestroy" each time, provided that there was an attempt, and then ends the worker.
    void Close();
    void ClientSuspended();
    void ClientResumed();
    bool Connected() const { return _worker && _worker->Connected(); }

    NetMsgBase Msg;
    Milliseconds socket_inactivity_timeout{10'000};

private:
    NetLoop& _loop;
    ILogger& _logger;
    EventDispatcher& _dispatcher;
    Milliseconds _connectionTimeout;
    std::string _host;
    std::uint32_t _address = 0;
    std::uint16_t _port = 0;
    std::unique_ptr<TCPSocketThread> _worker;
};

}  // namespace pawlora::gameserver
