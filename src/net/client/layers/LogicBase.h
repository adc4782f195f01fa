#pragma once

#include <memory>

#include "net/client/layers/MsgLayer.h"

namespace pawlora::gameserver {

/// Holds the message layer of the current attempt, so that those above listen in one place across attempts.
/// On Dispatcher it passes the server's messages on and turns socket events into "socket_status".
class LogicBase {
public:
    static constexpr Milliseconds ConnectionTimeout{5000};

    LogicBase(NetLoop& loop, ILogger& logger);

    /// Ends the current attempt, unheard, and prepares the next.
    void init_msg_layer(bool hardcoreMode, Milliseconds connectionTimeout = ConnectionTimeout);
    void connect(const std::string& host, std::uint16_t port, std::int32_t groupId, const ConnectionData& data);
    void reconnect() { _msgLayer->InitConnection(); }
    void close();

    void sync_socket_inactivity_timout() { _msgLayer->SyncSocketInactivityTimeout(); }
    void ClientSuspended() { _msgLayer->ClientSuspended(); }
    void ClientResumed() { _msgLayer->ClientResumed(); }

    MsgLayer& msg_layer() { return *_msgLayer; }
    const SPlayerInfo& our_info() const { return _msgLayer->OurInfo; }
    std::uint16_t Port() const { return _port; }
    bool handshake_timed_out() const { return _handshakeTimedOut; }

    EventDispatcher Dispatcher;

private:
    void on_init(const NetLayerEvent&) { ReportSocket("on_init()", ESocketStatuses::ESS_CONNECTED); }
    void on_error(const NetLayerEvent&) { ReportSocket("on_error()", ESocketStatuses::ESS_ERROR); }
    void on_destroy(const NetLayerEvent&) { ReportSocket("on_destroy()", ESocketStatuses::ESS_ERROR); }
    void on_handshake_timed_out(const NetLayerEvent&) { _handshakeTimedOut = true; }
    void PassOn(const NetMsgEvent& event) { Dispatcher.Dispatch(event); }
    void ReportSocket(std::string_view logLine, ESocketStatuses status);

    NetLoop& _loop;
    ILogger& _logger;
    std::unique_ptr<MsgLayer> _msgLayer;
    std::uint16_t _port = 0;
    bool _handshakeTimedOut = false;
};

}  // namespace pawlora::gameserver
