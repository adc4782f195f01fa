#include "net/client/layers/TCPSocketThread.h"

#include <system_error>

#include "net/client/layers/NetEvents.h"
#include "net/client/support/EventDispatcher.h"
#include "net/client/support/Logger.h"
#include "net/client/wire/NetMsgBase.h"

namespace pawlora::gameserver {
namespace {

/// A peer that never stops sending must not keep the lock from the main thread.
constexpr int MaxReadsPerPass = 16;

}  // namespace

TCPSocketThread::TCPSocketThread(NetLoop& loop, ILogger& logger, NetMsgBase& msg, EventDispatcher& dispatcher,
                                 ConnectionData data)
    : _loop(loop),
      _logger(logger),
      _msg(msg),
      _dispatcher(dispatcher),
      _data(std::move(data)),
      _waitingSince(loop.Now()),
      _pass(loop, Milliseconds(0), [this] { GuardedPass(); }) {
    _msg.OutChunkReady = [this](NetMsgBase& finished) { OnOutChunkReady(finished); };
    _msg.InChunkReady = [this](NetMsgBase& received) { _dispatcher.Dispatch(NetMessageEvent{received}); };
    _pass.Start();
}

void TCPSocketThread::Close() {
    try {
        if (_connected) _socket->Send(_inputQueue);
    } catch (const std::system_error& error) {
        _logger.Log(error.what());
    }
    ProperSocketClose();
}

void TCPSocketThread::Resume() {
    _suspended = false;
    _waitingSince = _loop.Now();
}

void TCPSocketThread::GuardedPass() {
    try {
        if (!_connected) AwaitConnection();
        if (_suspended) return;
        // Reading comes first: the last words of a server that has hung up matter more than our failure to answer.
        if (_connected) Read();
        if (_connected) Write();
    } catch (const std::exception& error) {
        _logger.Log(error.what());
        ProperSocketClose();
        _dispatcher.Dispatch(NetLayerEvent{NetLayerEvent::ERROR_STATUS});
    }
}

void TCPSocketThread::AwaitConnection() {
    if (!_socket) _socket.emplace(_data.Host, _data.Port);
    if (_socket->PollConnect()) {
        _connected = true;
        _dispatcher.Dispatch(NetLayerEvent{NetLayerEvent::INIT});
    } else if (_loop.Now() - _waitingSince > _data.SocketConnectionTimeout) {
        throw std::runtime_error("Tcp client connection timeout occured.");
    }
}

void TCPSocketThread::Write() {
    if (_inputQueue.empty()) return;
    if (const std::size_t sent = _socket->Send(_inputQueue)) {
        _inputQueue.erase(0, sent);
        _waitingSince = _loop.Now();
    } else if (_loop.Now() - _waitingSince > _data.SocketInactivityTimeout) {
        throw std::runtime_error("The server takes no more bytes.");
    }
}

void TCPSocketThread::Read() {
    for (int read = 0; read < MaxReadsPerPass && _connected; ++read) {
        const std::optional<std::string> bytes = _socket->Receive();
        if (!bytes) throw std::runtime_error("The server has closed the connection.");
        if (bytes->empty()) return;
        _msg.in_chunk.Append(*bytes);
        _dispatcher.Dispatch(NetLayerEvent{NetLayerEvent::PARSE});
    }
}

void TCPSocketThread::OnOutChunkReady(NetMsgBase& msg) {
    if (!_connected) return;
    if (_inputQueue.empty()) _waitingSince = _loop.Now();
    _inputQueue += msg.out_chunk.Bytes();
    msg.out_chunk.SetLength(0);
}

void TCPSocketThread::ProperSocketClose() {
    if (_pass.IsRunning()) _logger.Log("Closing THREAD");
    _pass.Stop();
    _socket.reset();
    _connected = false;
}

}  // namespace pawlora::gameserver
