#include "net/client/layers/TcpSocket.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <future>
#include <thread>
#include <vector>

namespace pawlora::gameserver {
namespace {

using asio::ip::tcp;
using Endpoints = std::vector<tcp::endpoint>;

std::future<Endpoints> Resolve(const std::string& host, std::uint16_t port) {
    std::error_code notAnAddress;
    const asio::ip::address address = asio::ip::make_address(host, notAnAddress);
    if (!notAnAddress) {
        std::promise<Endpoints> known;
        known.set_value({tcp::endpoint(address, port)});
        return known.get_future();
    }

    // A name lookup cannot be interrupted. It shares nothing with the game, so quitting need not wait for it.
    std::packaged_task<Endpoints()> lookUp([host, port] {
        asio::io_context context;
        const auto found = tcp::resolver(context).resolve(host, std::to_string(port));
        return Endpoints(found.begin(), found.end());
    });
    std::future<Endpoints> endpoints = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    return endpoints;
}

}  // namespace

struct TcpSocket::State {
    std::future<Endpoints> Lookup;
    std::optional<std::error_code> ConnectResult;
    asio::io_context Context;
    tcp::socket Socket{Context};
};

TcpSocket::TcpSocket(const std::string& host, std::uint16_t port) : _state(std::make_unique<State>()) {
    _state->Lookup = Resolve(host, port);
}

TcpSocket::~TcpSocket() = default;

bool TcpSocket::PollConnect() {
    State& state = *_state;
    if (state.Lookup.valid()) {
        if (state.Lookup.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        asio::async_connect(state.Socket, state.Lookup.get(),
                            [&state](std::error_code result, const tcp::endpoint&) { state.ConnectResult = result; });
    }
    state.Context.poll();
    if (!state.ConnectResult) return false;
    if (*state.ConnectResult) throw std::system_error(*state.ConnectResult);
    state.Socket.set_option(tcp::no_delay(true));
    state.Socket.non_blocking(true);
    return true;
}

std::size_t TcpSocket::Send(std::string_view bytes) {
    std::error_code error;
    const std::size_t count = _state->Socket.write_some(asio::buffer(bytes.data(), bytes.size()), error);
    if (error && error != asio::error::would_block) throw std::system_error(error);
    return count;
}

std::optional<std::string> TcpSocket::Receive() {
    char block[65536];
    std::error_code error;
    const std::size_t count = _state->Socket.read_some(asio::buffer(block), error);
    if (error == asio::error::eof) return std::nullopt;
    if (error && error != asio::error::would_block) throw std::system_error(error);
    return std::string(block, count);
}

}  // namespace pawlora::gameserver
