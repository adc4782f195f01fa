#include "net/client/layers/LogicBase.h"

#include <fmt/format.h>

#include <cmath>

#include "net/client/support/Logger.h"

namespace pawlora::gameserver {

LogicBase::LogicBase(NetLoop& loop, ILogger& logger) : _loop(loop), _logger(logger) {
    init_msg_layer(false);
}

void LogicBase::init_msg_layer(bool hardcoreMode, Milliseconds connectionTimeout) {
    if (_msgLayer) {
        _msgLayer->Dispatcher.RemoveAllListeners();
        _msgLayer->Close();
        _loop.Retire(std::move(_msgLayer));
    }
    _msgLayer = std::make_unique<MsgLayer>(_loop, _logger, connectionTimeout, hardcoreMode);
    EventDispatcher& layer = _msgLayer->Dispatcher;
    layer.AddListener<&LogicBase::on_init>(NetLayerEvent::INIT, *this);
    layer.AddListener<&LogicBase::on_destroy>(NetLayerEvent::DESTROY, *this);
    layer.AddListener<&LogicBase::on_error>(NetLayerEvent::ERROR_STATUS, *this);
    layer.AddListener<&LogicBase::on_handshake_timed_out>(NetLayerEvent::HANDSHAKE_TIMED_OUT, *this);
    layer.AddListener<&LogicBase::PassOn>(NetMsgEvent::MESSAGE_NOTIFY, *this);
    layer.AddListener<&LogicBase::PassOn>(NetMsgEvent::NEW_MESSAGE, *this);
}

void LogicBase::connect(const std::string& host, std::uint16_t port, std::int32_t groupId, const ConnectionData& data) {
    _port = port;
    _handshakeTimedOut = false;
    _logger.Log("CONNECTING....");
    const std::string target = data.TargetLocationId.empty() ? fmt::to_string(data.TargetId) : data.TargetLocationId;
    _logger.Log(fmt::format("Target id is {}, SID: ***, group: {}, host: {}, port: {}", target, groupId, host, port));

    _msgLayer->ConnectionConfig = {.SAccess_ID = data.Id,
                                   .SAccess_target_ID = data.TargetId,
                                   .SAccess_target_location_ID = data.TargetLocationId,
                                   .SAccess_SID = data.Sid,
                                   .SAccess_Group_ID = groupId};
    _msgLayer->SetHost(host);
    _msgLayer->SetPort(port);
    _msgLayer->SetSocketInactivityTimeout(Milliseconds(data.SocketInactivityTimeoutMsec));
    _msgLayer->SetPingInterval(
        std::chrono::seconds(static_cast<int>(std::sqrt(data.SocketInactivityTimeoutMsec / 1000))));
    _msgLayer->InitConnection();
}

void LogicBase::close() {
    Dispatcher.Dispatch(UIEvent{UIEvent::SOCKET_STATUS, ESocketStatuses::ESS_CLOSED_GENTLY});
    _msgLayer->Close();
}

void LogicBase::ReportSocket(std::string_view logLine, ESocketStatuses status) {
    _logger.Log(logLine);
    Dispatcher.Dispatch(UIEvent{UIEvent::SOCKET_STATUS, status});
}

}  // namespace pawlora::gameserver
