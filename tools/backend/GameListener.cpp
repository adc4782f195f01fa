/*
 * Accepts game clients over TCP and exchanges framed messages with them. A Server runs one
 * io_context on one thread; each accepted socket becomes a Connection that reads bytes, lets its
 * NetMsgBase pick out the frames and handles them in OnFrame. Replies go through Send, which
 * applies the staged faults and queues the pieces, so that one write is under way at a time. A
 * client has to present a known session before its logic messages are answered. Calls from other
 * threads reach the connections only by being posted to the context.
 */
#include "backend/GameListener.h"

#include <zlib.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <deque>
#include <thread>

#include "backend/Accounts.h"
#include "backend/GameLogic.h"
#include "backend/Stagehand.h"
#include "engine/core/Log.h"
#include "net/client/IConnection.h"
#include "net/client/support/Logger.h"
#include "net/client/wire/NetMsg.h"
#include "net/client/wire/NetMsgBase.h"
#include "net/client/wire/Tickets.h"

namespace pawlora::backend {
namespace {

using namespace gameserver;
using namespace gameserver::NetMsg;
using asio::ip::tcp;

constexpr std::chrono::milliseconds SplitPause{15};
constexpr std::size_t MaxUnsentPieces = 4096;

std::string Deflate(std::string_view bytes) {
    // compressBound gives room for the worst case. compress then sets size to the length really
    // used, and the rest is cut off.
    uLongf size = compressBound(bytes.size());
    std::string deflated(size, '\0');
    compress(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    deflated.resize(size);
    return deflated;
}

/// Finishes the frame under construction and takes its bytes.
std::string TakeFrame(NetMsgBase& msg) {
    msg.A();
    return std::string(msg.out_chunk.Bytes());
}

}  // namespace

/// One client. It lives for as long as a read or a write of its own is under way.
class GameListener::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Accounts& accounts, GameLogic& logic, Stagehand& stagehand)
        : _socket(std::move(socket)),
          _pause(_socket.get_executor()),
          _accounts(accounts),
          _logic(logic),
          _stagehand(stagehand) {
        // Captures the bare this on purpose: _msg is a member, and a shared pointer kept inside it
        // would hold the connection alive forever.
        _msg.InChunkReady = [this](NetMsgBase&) { OnFrame(); };
    }

    void Read() {
        _socket.async_read_some(asio::buffer(_block),
                                [self = shared_from_this()](std::error_code error, std::size_t count) {
                                    if (!error) self->OnBytes(count);
                                });
    }

    void Drop() {
        std::error_code ignored;
        // Closing cancels the pending operations. Their handlers then run with an error and start
        // no further read or write.
        _socket.close(ignored);
    }

    void Transfer(std::uint16_t port) {
        // Before the login there is no user id to put into the message, so such a client is left
        // as it is.
        if (!_userId) return;
        const SConnectionRetry target{*_userId, *AddressFromHost("127.0.0.1"), std::to_string(port), 2, ""};
        Send(_msg.WI(IGM_CONNECTION_RETRY).W(target));
    }

    void AnswerHeld(bool refuse) {
        // The list is emptied first, so a request is answered once, however often this is called.
        // Bodies are held only after the login, so _userId is set whenever the loop runs.
        for (const std::string& body : std::exchange(_held, {})) {
            const std::string name(LogicMessage::GetGamestate);
            const engine::Json reply = refuse ? _logic.Refusal(body, "held back") : _logic.Answer(*_userId, name, body);
            Send(_msg.WI(IGM_GAME_LOGIC_MESSAGE).WT(name).WT(reply.Dump()));
        }
    }

private:
    void OnBytes(std::size_t count) {
        try {
            // TCP keeps no message borders: a read may bring half a frame or several, so the bytes
            // are collected and parsed until nothing more comes of it.
            _msg.in_chunk.Append({_block.data(), count});
            while (_msg.Parse()) continue;
            // Asked for only after the block has been used, since the next read overwrites it.
            Read();
        } catch (const std::exception& error) {
            // Catching here ends this one connection. An exception that got out would leave run()
            // and, on that thread, end the whole program.
            engine::Log::Warning("[Backend] Hanging up: {}", error.what());
            Drop();
        }
    }

    void OnFrame() {
        _msg.RI();
        // A message type without a case is ignored, and the connection stays open.
        switch (_msg.RI()) {
            case IGM_CONNECT: return Send(_msg.WI(IGM_ACCEPT).WNPair(std::string(32, 0)).WNPair(std::string(64, 0)));
            case IGM_ACCESS: return OnAccess();
            case IGM_PING: return Send(_msg.WI(IGM_PING).WI(0).WI(0));
            case IGM_GAME_LOGIC_MESSAGE: return OnLogicMessage();
        }
    }

    void OnAccess() {
        STicketConnection ticket;
        _msg.R(ticket);
        if (!_accounts.HasSessionId(ticket.SAccess_ID, ticket.SAccess_SID)) {
            _stagehand.Note("reject");
            // The client is told of the rejection but not hung up on. _userId is left alone, so an
            // access message with a known session can still follow.
            return Send(_msg.WI(IGM_CONNECTION_REJECT).WT("unknown session"));
        }
        // This is what makes the connection count as logged in; OnLogicMessage and Transfer depend
        // on it.
        _userId = ticket.SAccess_ID;
        _stagehand.Note(fmt::format("login {}", *_userId));
        Send(_msg.WI(IGM_CONNECTION_ACCEPT));
        Send(_msg.WI(IGM_SESSION).W(SPlayerInfo{.ID = *_userId, .target_ID = *_userId, .SID = ticket.SAccess_SID}));
        Send(_msg.WI(IGM_REGISTRATION_END));
    }

    void OnLogicMessage() {
        // The exception ends in OnBytes, which hangs up.
        if (!_userId) throw WireError("a logic message before the login");
        const std::string name = _msg.RT();
        const std::string body = _msg.RT();
        // Withholding is checked before holding, so it wins when both are set. A withheld request
        // is dropped for good, while a held one waits for AnswerHeld.
        if (name == LogicMessage::GetGamestate && _stagehand.CurrentFaults().WithholdGamestates) {
            return _stagehand.Note("withheld " + name);
        }
        if (name == LogicMessage::GetGamestate && _stagehand.CurrentFaults().HoldGamestates) {
            _held.push_back(body);
            return _stagehand.Note("held " + name);
        }
        const std::string reply = _logic.Answer(*_userId, name, body).Dump();
        Send(_msg.WI(IGM_GAME_LOGIC_MESSAGE).WT(name).WT(reply));
    }

    void Send(NetMsgBase& msg) {
        // A client that does not read lets the queue grow, so beyond 4096 waiting pieces it is cut
        // off.
        if (_unsent.size() > MaxUnsentPieces) return Drop();
        const Faults faults = _stagehand.CurrentFaults();
        // Must be read before anything is queued. If pieces are waiting, a write or a pause is
        // under way, and AfterWrite will get to the new ones; a second write at the same time
        // could mix up the bytes.
        const bool isIdle = _unsent.empty();
        std::string frame = TakeFrame(msg);
        if (faults.CompressFrames) {
            const std::string stream = Deflate(frame);
            // The finished frame becomes the payload of a new one, which states the size before
            // and after compression.
            frame = TakeFrame(msg.WI(IGM_COMPRESSED_MESSAGE).WI(frame.size()).WI(stream.size()).WNPair(stream));
        }
        if (faults.SplitFrames) {
            // Splitting comes after compression, so it cuts what really goes out: a frame of 300
            // bytes leaves as 100 bytes, a pause of 15 ms, and 200 bytes.
            _unsent.push_back({frame.substr(0, frame.size() / 3), SplitPause});
            frame.erase(0, frame.size() / 3);
        }
        _unsent.push_back({std::move(frame), {}});
        if (isIdle) WriteNext();
    }

    void WriteNext() {
        // The buffer only points at the bytes, so the piece has to stay at the front until it is
        // written. Adding to the end of a deque does not move it.
        asio::async_write(_socket, asio::buffer(_unsent.front().Bytes),
                          [self = shared_from_this()](std::error_code error, std::size_t) {
                              if (!error) self->AfterWrite();
                          });
    }

    void AfterWrite() {
        _pause.expires_after(_unsent.front().PauseAfter);
        _pause.async_wait([self = shared_from_this()](std::error_code) {
            // Removed only after the pause, so that Send finds the queue busy meanwhile and does
            // not start a write of its own.
            self->_unsent.pop_front();
            if (!self->_unsent.empty()) self->WriteNext();
        });
    }

    struct Piece {
        std::string Bytes;
        std::chrono::milliseconds PauseAfter;
    };

    tcp::socket _socket;
    asio::steady_timer _pause;
    Accounts& _accounts;
    GameLogic& _logic;
    Stagehand& _stagehand;
    Logger _logger;
    NetMsgBase _msg{_logger};
    std::array<char, 16384> _block{};
    std::deque<Piece> _unsent;
    std::optional<int> _userId;
    /// The bodies of requests for the gamestate that wait for an answer.
    std::vector<std::string> _held;
};

class GameListener::Server {
public:
    Server(Accounts& accounts, GameLogic& logic, Stagehand& stagehand, std::uint16_t port)
        : _accounts(accounts), _logic(logic), _stagehand(stagehand), _acceptor(Open(_context, port)) {
        // Gives the context its first work before the thread starts; without any, run() would
        // return at once.
        Accept();
        _thread = std::jthread([this] { _context.run(); });
    }

    // Makes run() return. _thread is declared last and so is joined first, before the connections,
    // the acceptor and the context go.
    ~Server() { _context.stop(); }

    std::uint16_t Port() const { return _port; }

    void ForEachConnection(std::function<void(Connection&)> action) {
        // Returns before the action has run. Posting keeps the connections on the context's
        // thread, so they need no lock; the action is copied because the caller may be gone by
        // then.
        asio::post(_context, [this, action] {
            for (const std::weak_ptr<Connection>& each : _connections) {
                if (const auto connection = each.lock()) action(*connection);
            }
        });
    }

private:
    static tcp::acceptor Open(asio::io_context& context, std::uint16_t port) {
        try {
            return tcp::acceptor(context, tcp::endpoint(asio::ip::address_v4::loopback(), port));
        } catch (const std::system_error&) {
            // If the wanted port cannot be had, any free one will do. A failure with port 0 is
            // passed on, as trying again would recurse without end.
            if (port == 0) throw;
            return Open(context, 0);
        }
    }

    void Accept() {
        _acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            if (!error) socket.set_option(tcp::no_delay(true), error);
            if (!error) Welcome(std::move(socket));
            // Accepts the next client even after an error, so that one failed connection does not
            // close the door to the others.
            Accept();
        });
    }

    void Welcome(tcp::socket socket) {
        const auto connection = std::make_shared<Connection>(std::move(socket), _accounts, _logic, _stagehand);
        // The list holds weak pointers and keeps no client alive. Ended ones are cleared out here,
        // so it does not grow with each reconnect.
        std::erase_if(_connections, [](const auto& each) { return each.expired(); });
        _connections.push_back(connection);
        // From here on the pending read keeps the connection alive; without it, the connection
        // would end with this function.
        connection->Read();
    }

    Accounts& _accounts;
    GameLogic& _logic;
    Stagehand& _stagehand;
    asio::io_context _context;
    tcp::acceptor _acceptor;
    // Asks the socket, because the port may have been 0 or replaced in Open. It must stay below
    // _acceptor, as members are initialised in the order of declaration.
    const std::uint16_t _port = _acceptor.local_endpoint().port();
    std::vector<std::weak_ptr<Connection>> _connections;
    std::jthread _thread;
};

GameListener::GameListener(Accounts& accounts, GameLogic& logic, Stagehand& stagehand, std::uint16_t port)
    : _server(std::make_unique<Server>(accounts, logic, stagehand, port)) {}

// Defined here because Server has to be a complete type when the pointer to it is destroyed.
GameListener::~GameListener() = default;

std::uint16_t GameListener::Port() const {
    return _server->Port();
}

void GameListener::DropConnections() {
    _server->ForEachConnection(&Connection::Drop);
}

void GameListener::AnswerHeldGamestates(bool refuse) {
    _server->ForEachConnection([refuse](Connection& connection) { connection.AnswerHeld(refuse); });
}

void GameListener::TransferConnections() {
    // Sends the clients back to this same listener, so they reconnect to the port they already
    // use.
    _server->ForEachConnection([port = Port()](Connection& connection) { connection.Transfer(port); });
}

}  // namespace pawlora::backend
