#pragma once

#include <optional>
#include <string_view>

#include "net/client/layers/NetEvents.h"
#include "net/client/layers/NetLayer.h"
#include "net/client/support/EventDispatcher.h"

namespace pawlora::gameserver {

/// Speaks the protocol for one connection attempt: greets the server, shows the ticket, pings, and reports every
/// message on Dispatcher. Once closed it is not used again.
class MsgLayer {
public:
    static constexpr std::uint32_t GameVersionNumber = 0x01000101;

    /// The hardcore handshake pads CONNECT with large messages, for networks that hold small packets back.
    MsgLayer(NetLoop& loop, ILogger& logger, Milliseconds connectionTimeout, bool hardcoreHandshakeMode);

    void SetHost(std::string host) { _netLayer.SetHost(std::move(host)); }
    void SetPort(std::uint16_t port) { _netLayer.SetPort(port); }
    /// How long the server may stay silent. Throws unless it is from 5 s to 180 s.
    void SetSocketInactivityTimeout(Milliseconds timeout);
    void SetPingInterval(Milliseconds interval) { _pingTimer.Interval = interval; }

    void InitConnection();
    void Close();
    void ClientSuspended();
    void ClientResumed();

    /// Reads a whole frame, from its length on, and reports it. Throws a WireError for one that is cut short.
    void ReadFrame(NetMsgBase& frame);

    /// Tells the server how long we may stay silent.
    void SyncSocketInactivityTimeout();
    /// Dropped while the socket is not connected.
    void send_logic_message(std::string_view name, std::string_view body);

    /// The last ping's round trip, or the wait for the outstanding one if that is already longer.
    Milliseconds last_ping_latency_msec() const;

    STicketConnection ConnectionConfig;
    SPlayerInfo OurInfo;
    EventDispatcher Dispatcher;

private:
    void onInit(const NetLayerEvent& event);
    void onParse(const NetLayerEvent& event);
    void onErrorStatus(const NetLayerEvent& event);
    void onDestroy(const NetLayerEvent& event);
    void onInChunkReady(const NetMessageEvent& event) { ReadFrame(event.Msg); }
    void onNetMessage(std::int32_t id, NetMsgBase& msg);
    void onPingTimer();

    std::optional<std::int32_t> Unpack(NetMsgBase& compressed, NetMsgBase& inner);
    NetMsgEvent::Body ReadBody(std::int32_t id, NetMsgBase& msg);
    void AnswerAccept(NetMsgBase& msg);
    PingAnswer ReadPing(NetMsgBase& msg);
    ClosingReason ReadReason(NetMsgBase& msg);
    SMessageDialog ReadDialog(NetMsgBase& msg);
    SPlayerInfo ReadSession(NetMsgBase& msg);
    SConnectionRetry ReadRetry(NetMsgBase& msg);

    void SendFiller();
    void StopTimers();

    NetLoop& _loop;
    ILogger& _logger;
    bool _hardcoreHandshakeMode;
    /// Where the net layer and its worker report to this layer.
    EventDispatcher _tracker;
    NetLayer _netLayer;
    NetTimer _pingTimer;
    NetTimer _handshakeTimer;
    bool _shouldResumePingTimer = false;
    Milliseconds _socketInactivityTimeout{};
    Milliseconds _lastSuccessfulPingLatency{};
    std::optional<Instant> _lastServerResponseTime;
    /// Set while a ping is outstanding.
    std::optional<Instant> _lastPingRequestTime;
};

}  // namespace pawlora::gameserver
