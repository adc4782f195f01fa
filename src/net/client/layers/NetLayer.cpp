#include "net/client/layers/NetLayer.h"

#include "net/client/layers/NetEvents.h"
#include "net/client/support/EventDispatcher.h"

namespace pawlora::gameserver {

NetLayer::NetLayer(NetLoop& loop, ILogger& logger, EventDispatcher& dispatcher, Milliseconds connectionTimeout)
    : Msg(logger), _loop(loop), _logger(logger), _dispatcher(dispatcher), _connectionTimeout(connectionTimeout) {}

void NetLayer::SetHost(std::string host) {
    _address = AddressFromHost(host).value_or(_address);
    _host = std::move(host);
}

void NetLayer::Connect() {
    if (_worker) {
        _worker->Close();
        _loop.Retire(std::move(_worker));
    }
    Msg.Reset();
    TCPSocketThread::ConnectionData data{_host, _port, _connectionTimeout, socket_inactivity_timeout};
    _worker = std::make_unique<TCPSocketThread>(_loop, _logger, Msg, _dispatcher, std::move(data));
}

void NetLayer::Close() {
    if (!_worker) return;
    _dispatcher.Dispatch(NetLayerEvent{NetLayerEvent::DESTROY});
    _worker->Close();
}

void NetLayer::ClientSuspended() {
    if (_worker) _worker->Suspend();
}

void NetLayer::ClientResumed() {
    if (_worker) _worker->Resume();
}

}  // namespace pawlora::gameserver
