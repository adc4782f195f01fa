#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/json/Json.h"

namespace engine {
class Storage;
}

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace pawlora::backend {

class Accounts;
class Stagehand;

/// The REST side, on a loopback port and threads of its own: health, accounts and analytics.
class GameApi {
public:
    static constexpr const char* AnalyticsFile = "analytics.jsonl";

    /// Port 0 takes a free one. Throws when the port is taken.
    GameApi(std::uint16_t port, std::uint16_t gamePort, Accounts& accounts, engine::Storage& storage,
            Stagehand& stagehand);
    ~GameApi();

    std::uint16_t Port() const { return _port; }

private:
    struct Reply {
        int Status = 200;
        engine::Json Body = engine::Json::Object();
    };
    using Handler = Reply (GameApi::*)(const httplib::Request&);

    void AddRoutes();
    void Listen(std::uint16_t port);
    Reply Handle(Handler handler, const httplib::Request& request);

    Reply Health(const httplib::Request&) { return {}; }
    Reply CreateAccount(const httplib::Request& request);
    Reply Login(const httplib::Request& request);
    Reply SocialLogin(const httplib::Request& request);
    Reply Link(const httplib::Request& request);
    Reply Unlink(const httplib::Request& request);
    Reply Overwrite(const httplib::Request& request);
    Reply RecordEvent(const httplib::Request& request);

    Reply LoggedIn(int userId);
    bool IsAuthorised(const httplib::Request& request, int userId) const;

    std::uint16_t _port = 0;
    std::uint16_t _gamePort;
    Accounts& _accounts;
    engine::Storage& _storage;
    Stagehand& _stagehand;
    /// Requests are answered one at a time.
    std::mutex _mutex;
    std::unique_ptr<httplib::Server> _server;
    std::jthread _thread;
};

}  // namespace pawlora::backend
