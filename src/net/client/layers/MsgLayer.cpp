#include "net/client/layers/MsgLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "net/client/support/Logger.h"
#include "net/client/wire/NetMsg.h"

namespace pawlora::gameserver {
namespace {

using namespace NetMsg;
using namespace std::chrono_literals;

constexpr std::size_t FillerLength = 10'000;

bool EndsConnection(const NetMsgEvent& report) {
    if (const auto* dialog = std::get_if<SMessageDialog>(&report.Parameters)) return dialog->EndsConnection();
    return report.Msgid == IGM_DISCONNECT || report.Msgid == IGM_CONNECTION_CLOSE ||
           report.Msgid == IGM_CONNECTION_REJECT || report.Msgid == IGM_CONNECTION_RETRY;
}

std::int32_t ReadHeader(NetMsgBase& msg) {
    msg.RI();
    return msg.RI();
}

}  // namespace

MsgLayer::MsgLayer(NetLoop& loop, ILogger& logger, Milliseconds connectionTimeout, bool hardcoreHandshakeMode)
    : _loop(loop),
      _logger(logger),
      _hardcoreHandshakeMode(hardcoreHandshakeMode),
      _netLayer(loop, logger, _tracker, connectionTimeout),
      _pingTimer(loop, 15s, [this] { onPingTimer(); }),
      // A slow handshake is not given up: the silence check of the first ping deals with a server that never answers.
      _handshakeTimer(loop, 2500ms, [this] { _handshakeTimer.Stop(); }) {
    _tracker.AddListener<&MsgLayer::onInit>(NetLayerEvent::INIT, *this);
    _tracker.AddListener<&MsgLayer::onParse>(NetLayerEvent::PARSE, *this);
    _tracker.AddListener<&MsgLayer::onErrorStatus>(NetLayerEvent::ERROR_STATUS, *this);
    _tracker.AddListener<&MsgLayer::onDestroy>(NetLayerEvent::DESTROY, *this);
    _tracker.AddListener<&MsgLayer::onInChunkReady>(NetMessageEvent::Name, *this);
}

void MsgLayer::SetSocketInactivityTimeout(Milliseconds timeout) {
    if (timeout < 5s || timeout > 180s) throw std::invalid_argument("Invalid socket timeout value.");
    _socketInactivityTimeout = _netLayer.socket_inactivity_timeout = timeout;
}

void MsgLayer::InitConnection() {
    ConnectionConfig.SServerHost_server_addr_connected_by_client = _netLayer.H();
    ConnectionConfig.SServerHost_server_port_connected_by_client = _netLayer.P();
    _netLayer.Connect();
}

void MsgLayer::Close() {
    _netLayer.Close();
    _tracker.RemoveAllListeners();
}

void MsgLayer::ClientSuspended() {
    _shouldResumePingTimer = _pingTimer.IsRunning();
    _pingTimer.Stop();
    _netLayer.ClientSuspended();
}

void MsgLayer::ClientResumed() {
    if (std::exchange(_shouldResumePingTimer, false)) _pingTimer.Start();
    _netLayer.ClientResumed();
}

void MsgLayer::SyncSocketInactivityTimeout() {
    _netLayer.Msg.WI(IGM_SET_SOCKET_INACTIVITY_TIMEOUT).WBUI(_socketInactivityTimeout.count()).A();
}

void MsgLayer::send_logic_message(std::string_view name, std::string_view body) {
    if (!_netLayer.Connected()) return _logger.Log("Sending logic message but net_layer not connected.");
    _netLayer.Msg.WI(IGM_GAME_LOGIC_MESSAGE).WT(name).WT(body).A();
}

Milliseconds MsgLayer::last_ping_latency_msec() const {
    if (!_lastPingRequestTime) return _lastSuccessfulPingLatency;
    const auto waited = std::chrono::duration_cast<Milliseconds>(_loop.Now() - *_lastPingRequestTime);
    return std::max(_lastSuccessfulPingLatency, waited);
}

void MsgLayer::onInit(const NetLayerEvent& event) {
    _logger.Log("onInit()");
    _pingTimer.Start();
    _handshakeTimer.Start();
    if (_hardcoreHandshakeMode) SendFiller();
    _netLayer.Msg.WI(IGM_CONNECT).WI(0).WUI(GameVersionNumber).WI(0).A();
    if (_hardcoreHandshakeMode) SendFiller();
    _logger.Log(fmt::format("gv: {}", GameVersionNumber));
    Dispatcher.Dispatch(event);
}

void MsgLayer::onParse(const NetLayerEvent& event) {
    while (_netLayer.Msg.Parse()) continue;
    Dispatcher.Dispatch(event);
}

void MsgLayer::onErrorStatus(const NetLayerEvent& event) {
    StopTimers();
    Dispatcher.Dispatch(event);
}

void MsgLayer::onDestroy(const NetLayerEvent& event) {
    // Whoever hears of the end may close this layer again on the way to a new one.
    _tracker.RemoveListener<&MsgLayer::onDestroy>(NetLayerEvent::DESTROY, *this);
    StopTimers();
    _netLayer.Msg.WI(IGM_DISCONNECT).A();
    Dispatcher.Dispatch(event);
}

void MsgLayer::ReadFrame(NetMsgBase& frame) {
    const std::int32_t id = ReadHeader(frame);
    if (id == IGM_COMPRESSED_MESSAGE) {
        NetMsgBase inner(_logger);
        if (auto innerId = Unpack(frame, inner)) return onNetMessage(*innerId, inner);
    }
    onNetMessage(id, frame);
}

/// Leaves the inner frame in `inner`, positioned at its body, and answers its id.
std::optional<std::int32_t> MsgLayer::Unpack(NetMsgBase& compressed, NetMsgBase& inner) {
    try {
        compressed.RI();
        std::optional<std::string> stream = compressed.RNPair(compressed.RI());
        if (!stream) throw WireError("The compressed block is not of the announced size.");
        inner.in_chunk = NetChunk(std::move(*stream));
        inner.in_chunk.Uncompress();
        return ReadHeader(inner);
    } catch (const WireError& error) {
        _logger.Log(error.what());
        return std::nullopt;
    }
}

void MsgLayer::onNetMessage(std::int32_t id, NetMsgBase& msg) {
    _lastServerResponseTime = _loop.Now();
    const NetMsgEvent report{NetMsgEvent::MESSAGE_NOTIFY, id, nullptr, ReadBody(id, msg)};
    Dispatcher.Dispatch(report);
    if (EndsConnection(report) && _netLayer.Connected()) Close();
}

NetMsgEvent::Body MsgLayer::ReadBody(std::int32_t id, NetMsgBase& msg) {
    switch (id) {
        case IGM_PING: return ReadPing(msg);
        case IGM_CONNECTION_CLOSE:
        case IGM_CONNECTION_REJECT: return ReadReason(msg);
        case IGM_MESSAGE_DIALOG: return ReadDialog(msg);
        case IGM_SESSION: return ReadSession(msg);
        case IGM_GAME_LOGIC_MESSAGE: return LogicMsgArgs{msg.RT(), msg.RT()};
        case IGM_CONNECTION_RETRY: return ReadRetry(msg);
        case IGM_ACCEPT: AnswerAccept(msg); break;
        case IGM_DISCONNECT:
        case IGM_CONNECTION_ACCEPT:
        case IGM_REGISTRATION_END: break;
        default: Dispatcher.Dispatch(NetMsgEvent{NetMsgEvent::NEW_MESSAGE, id, &msg});
    }
    return {};
}

void MsgLayer::AnswerAccept(NetMsgBase& msg) {
    _handshakeTimer.Stop();
    // Key material, for the encrypted modes that we do not use.
    msg.RNPair(32);
    msg.RNPair(64);
    _netLayer.Msg.WI(IGM_ACCESS).W(ConnectionConfig).A();
}

PingAnswer MsgLayer::ReadPing(NetMsgBase& msg) {
    PingAnswer answer{msg.RI()};
    if (const std::int32_t ttl = msg.RI(); ttl >= 2) answer.ttl = ttl - 1;
    if (auto sent = std::exchange(_lastPingRequestTime, std::nullopt)) {
        _lastSuccessfulPingLatency = std::chrono::duration_cast<Milliseconds>(_loop.Now() - *sent);
    }
    return answer;
}

ClosingReason MsgLayer::ReadReason(NetMsgBase& msg) {
    ClosingReason reason{msg.RT()};
    _logger.Log(fmt::format("s: '{}'", reason.text));
    return reason;
}

SMessageDialog MsgLayer::ReadDialog(NetMsgBase& msg) {
    SMessageDialog dialog;
    msg.R(dialog);
    _logger.Log(fmt::format("m: {}, t: {}, i: {}", dialog.flags, dialog.text, dialog.data));
    return dialog;
}

SPlayerInfo MsgLayer::ReadSession(NetMsgBase& msg) {
    msg.R(OurInfo);
    ConnectionConfig.SAccess_ID = OurInfo.ID;
    ConnectionConfig.SAccess_SID = OurInfo.SID;
    _logger.Log(fmt::format("id: {}@{}, sid: ***, access: {}", OurInfo.ID, OurInfo.target_location_ID, OurInfo.access));
    return OurInfo;
}

SConnectionRetry MsgLayer::ReadRetry(NetMsgBase& msg) {
    SConnectionRetry retry;
    msg.R(retry);
    _logger.Log(fmt::format("gID: {}, host: {}, ports: {}, gid: {}, lid: {}", retry.gamestate_ID, retry.host,
                            retry.ports, retry.group_id, retry.location_ID));
    return retry;
}

void MsgLayer::onPingTimer() {
    const Instant now = _loop.Now();
    const bool isSilent = !_lastServerResponseTime || *_lastServerResponseTime + _socketInactivityTimeout < now;
    if (_socketInactivityTimeout > 0s && isSilent) return Close();
    if (_lastPingRequestTime) return;
    _lastPingRequestTime = now;
    _netLayer.Msg.WI(IGM_PING).WI(0).WI(0).A();
}

void MsgLayer::SendFiller() {
    _netLayer.Msg.WI(IGM_MESSAGE_DIALOG).W(SMessageDialog{.text = std::string(FillerLength, '0')}).A();
}

void MsgLayer::StopTimers() {
    _pingTimer.Stop();
    _handshakeTimer.Stop();
    _shouldResumePingTimer = false;
}

}  // namespace pawlora::gameserver
