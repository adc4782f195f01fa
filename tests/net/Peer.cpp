/*
 * Plays a server on a loopback TCP port, one client at a time. The constructor listens, Accept
 * takes a client, and Send and Receive then move raw bytes until the client's socket is closed.
 * Accept and Receive wait through poll, so a client that stays away ends in an exception and not
 * in a test that hangs.
 */
#include "net/Peer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace pawlora {
namespace {

bool IsReadable(int socket, int milliseconds) {
    // A hang-up counts as readable too, so a wait for bytes can end with recv returning 0.
    pollfd watched{socket, POLLIN, 0};
    return poll(&watched, 1, milliseconds) > 0;
}

void Await(int socket) {
    if (!IsReadable(socket, 5000)) throw std::runtime_error("the client did not come");
}

void Close(int& socket) {
    if (socket >= 0) close(std::exchange(socket, -1));
}

}  // namespace

std::string Hex(std::string_view digits) {
    std::string bytes;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        if (digits[index] == ' ') continue;
        // Each pair of digits takes two steps, one here and one in the loop: "0800" gives the
        // bytes 8 and 0.
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(index++, 2)), nullptr, 16));
    }
    return bytes;
}

Peer::Peer(std::uint16_t port) : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // A port asked for by number may still have the last connections of its earlier owner.
    const int reuse = 1;
    if (port != 0) setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    // getsockname writes the bound port back into the address, which turns port 0 into the number
    // that the system chose.
    if (bind(_listener, generic, size) || listen(_listener, 8) || getsockname(_listener, generic, &size)) {
        throw std::runtime_error("cannot listen");
    }
    _port = ntohs(address.sin_port);
}

Peer::~Peer() {
    HangUp();
    StopListening();
}

void Peer::Accept() {
    // Waiting comes first, so the present client is kept if no other comes.
    Await(_listener);
    HangUp();
    _client = accept(_listener, nullptr, nullptr);
}

void Peer::HangUp() {
    Close(_client);
}

void Peer::StopListening() {
    Close(_listener);
}

void Peer::Send(std::string_view bytes) {
    // Without MSG_NOSIGNAL, writing to a client that has hung up could end the test process with
    // SIGPIPE.
    if (send(_client, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
        throw std::runtime_error("cannot send");
}

std::string Peer::Receive(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t received = 0; received < count;) {
        Await(_client);
        const ssize_t more = recv(_client, bytes.data() + received, count - received, 0);
        if (more <= 0) throw std::runtime_error("the client has hung up");
        received += more;
    }
    return bytes;
}

bool Peer::IsQuiet() {
    return !IsReadable(_client, 80);
}

}  // namespace pawlora
