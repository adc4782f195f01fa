/*
 * Answers HTTP requests about accounts and records analytics events. The routes lead through
 * Handle, which notes the request, waits while it is held back, applies any staged failure status,
 * and only then runs the handler under the mutex. Handlers read the path and the JSON body, ask
 * Accounts, and return a Reply that the route turns into a response. The three ways to log in end
 * in LoggedIn, which opens a session and tells the client where the game server is.
 */
#include "backend/GameApi.h"

#include <httplib.h>

#include "backend/Accounts.h"
#include "backend/Stagehand.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/storage/Storage.h"

namespace pawlora::backend {
namespace {

using engine::Json;
using httplib::Request;

constexpr const char* Loopback = "127.0.0.1";
// 256 << 10 is 262144 bytes, or 256 KiB; the journal limit below, 2 << 20, is 2 MiB.
constexpr std::size_t MaxBodySize = 256 << 10;
constexpr std::size_t AnalyticsSizeLimit = 2 << 20;

enum Status {
    BadRequest = 400,
    Unauthorised = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    ServerError = 500
};

// Accepts bare JSON as well as JSON behind a form field's name: from data={"a":1} the first five
// characters are cut off before parsing.
Json BodyOf(const Request& request) {
    constexpr std::string_view formPrefix = "data=";
    return Json::Parse(request.body.substr(request.body.starts_with(formPrefix) ? formPrefix.size() : 0));
}

std::string Credential(const Request& request, std::string_view key) {
    const auto credential = BodyOf(request).Get<std::string>(key);
    // An empty credential is treated like bad JSON, so Handle turns it into a 400 with this text.
    if (credential.empty()) throw engine::JsonError(fmt::format("{} is missing", key));
    return credential;
}

// Match 0 is the whole path, so the ids begin at 1. An id that cannot be read becomes 0, which
// belongs to no account.
int UserIdInPath(const Request& request, std::size_t position = 1) {
    return engine::ParseInt(request.matches[position].str()).value_or(0);
}

}  // namespace

GameApi::GameApi(std::uint16_t port, std::uint16_t gamePort, Accounts& accounts, engine::Storage& storage,
                 Stagehand& stagehand)
    : _gamePort(gamePort),
      _accounts(accounts),
      _storage(storage),
      _stagehand(stagehand),
      _server(std::make_unique<httplib::Server>()) {
    // The routes must be in place before Listen, which starts answering requests.
    AddRoutes();
    Listen(port);
}

GameApi::~GameApi() {
    // A request held back would hold up the shutdown.
    _stagehand.SetFaults({});
    // Stopping makes listen_after_bind return. _thread is the last member, so it is joined before
    // the server and the mutex are destroyed.
    _server->stop();
}

void GameApi::AddRoutes() {
    const auto to = [this](Handler handler) {
        // The route keeps its own copy of the handler pointer, because AddRoutes has long returned
        // when a request arrives.
        return [this, handler](const Request& request, httplib::Response& response) {
            const Reply reply = Handle(handler, request);
            response.status = reply.Status;
            response.set_content(reply.Body.Dump(), "application/json");
        };
    };
    _server->Get("/health", to(&GameApi::Health));
    _server->Post("/accounts", to(&GameApi::CreateAccount));
    _server->Post(R"(/accounts/(\d+)/login)", to(&GameApi::Login));
    _server->Post(R"(/accounts/(\d+)/social-login)", to(&GameApi::SocialLogin));
    _server->Post(R"(/accounts/(\d+)/logins/facebook)", to(&GameApi::Link));
    _server->Delete(R"(/accounts/(\d+)/logins/facebook)", to(&GameApi::Unlink));
    _server->Post(R"(/accounts/(\d+)/overwrite/(\d+)/facebook)", to(&GameApi::Overwrite));
    _server->Post("/analytics", to(&GameApi::RecordEvent));
}

void GameApi::Listen(std::uint16_t port) {
    // With two threads, one request can wait in WaitWhileHeld while the other thread still serves.
    // The server takes ownership of the pool.
    _server->new_task_queue = [] { return new httplib::ThreadPool(2); };
    _server->set_payload_max_length(MaxBodySize);
    // An idle connection would hold up the shutdown.
    _server->set_keep_alive_max_count(1);
    // The library's own choice of options would let a second backend share the port.
    _server->set_socket_options([](socket_t socket) {
        // SO_REUSEADDR lets a restarted backend bind its port again while old connections are
        // still in TIME_WAIT.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // The two calls report differently: bind_to_any_port returns the port or a negative number,
    // bind_to_port only whether it worked. Both are brought to a port or -1.
    const int bound = port == 0                               ? _server->bind_to_any_port(Loopback)
                      : _server->bind_to_port(Loopback, port) ? port
                                                              : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("port {} is taken", port));
    _port = static_cast<std::uint16_t>(bound);
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    // A server that is not running yet would miss the order to stop.
    while (!_server->is_running()) std::this_thread::yield();
}

GameApi::Reply GameApi::Handle(Handler handler, const Request& request) {
    // Noted before the wait, so that a request shows up in the notes even while it is held back.
    _stagehand.Note(request.method + " " + request.path);
    // Outside the lock, so that the others are answered meanwhile.
    _stagehand.WaitWhileHeld(request.path);
    std::scoped_lock lock(_mutex);
    for (const auto& [text, status] : _stagehand.CurrentFaults().Statuses) {
        // The first fault whose text occurs anywhere in the path decides the status. The handler
        // does not run, so nothing is changed.
        if (request.path.find(text) != std::string::npos) return {status};
    }
    try {
        return (this->*handler)(request);
    } catch (const engine::JsonError& error) {
        // Bad input is the caller's mistake and is explained in the reply; other exceptions go to
        // the log and give a bare 500.
        return {BadRequest, Json::Object({{"error", error.what()}})};
    } catch (const std::exception& error) {
        engine::Log::Error("[Backend] {}", error.what());
        return {ServerError};
    }
}

GameApi::Reply GameApi::CreateAccount(const Request& request) {
    return LoggedIn(_accounts.FindOrCreate(Credential(request, "installation_id")));
}

GameApi::Reply GameApi::Login(const Request& request) {
    const int userId = UserIdInPath(request);
    // This has to come first: OwnsInstallation throws for an unknown id, and the reply would be a
    // 500.
    if (!_accounts.Exists(userId)) return {NotFound};
    if (!_accounts.OwnsInstallation(userId, Credential(request, "installation_id"))) return {BadRequest};
    return LoggedIn(userId);
}

GameApi::Reply GameApi::SocialLogin(const Request& request) {
    const int userId = UserIdInPath(request);
    // A token that nobody has linked gives an empty optional, which equals no id, so that too ends
    // in 404.
    if (_accounts.SocialOwner(Credential(request, "access_token")) != userId) return {NotFound};
    return LoggedIn(userId);
}

GameApi::Reply GameApi::Link(const Request& request) {
    const int userId = UserIdInPath(request);
    if (!IsAuthorised(request, userId)) return {Unauthorised};
    const std::string token = Credential(request, "access_token");
    // An unclaimed token counts as the player's own here. If player 5 sends a token linked to
    // player 3, the reply is a 409 that names 3.
    const int owner = _accounts.SocialOwner(token).value_or(userId);
    if (owner != userId) return {Conflict, Json::Object({{"user_id", std::to_string(owner)}})};
    // An existing link is not replaced. Sending the same token twice also ends here, since its
    // owner is then the player.
    if (_accounts.IsLinked(userId)) return {BadRequest};
    _accounts.Link(userId, token);
    return {};
}

GameApi::Reply GameApi::Unlink(const Request& request) {
    const int userId = UserIdInPath(request);
    if (!IsAuthorised(request, userId)) return {Unauthorised};
    // The installation id comes as a request parameter here, not in the JSON body.
    if (!_accounts.OwnsInstallation(userId, request.get_param_value("current_installation_id"))) return {Forbidden};
    _accounts.Link(userId, "");
    return {};
}

GameApi::Reply GameApi::Overwrite(const Request& request) {
    // The path names the account that receives the installations first and the one that gives them
    // up second. The bearer token must belong to the second, and the access token must be linked
    // to the first.
    const int newUserId = UserIdInPath(request, 1);
    const int currentUserId = UserIdInPath(request, 2);
    if (!IsAuthorised(request, currentUserId)) return {Unauthorised};
    if (_accounts.SocialOwner(Credential(request, "access_token")) != newUserId) return {Forbidden};
    _accounts.MoveInstallations(currentUserId, newUserId);
    return {};
}

GameApi::Reply GameApi::RecordEvent(const Request& request) {
    Json event = BodyOf(request);
    // With the player's id beside it, this would be a login.
    if (event.Find("Installation_ID")) event.Set("Installation_ID", "***");
    _storage.AppendToJournal(AnalyticsFile, event.Dump(), AnalyticsSizeLimit);
    return {};
}

GameApi::Reply GameApi::LoggedIn(int userId) {
    const Session session = _accounts.OpenSession(userId);
    const Faults faults = _stagehand.CurrentFaults();
    // With the game server on port 5000 the list is "5000", with DeadFirstPort "1,5000", and with
    // DeadPortsOnly just "1", whatever the other fault says.
    const std::string ports =
        faults.DeadPortsOnly ? "1" : fmt::format("{}{}", faults.DeadFirstPort ? "1," : "", _gamePort);
    const Json server =
        Json::Object({{"group_id", 1}, {"host", Loopback}, {"ports", ports}, {"sid", session.SessionId}});
    const Json user =
        Json::Object({{"avatar_url", "url"}, {"display_name", "Pawlora"}, {"user_id", std::to_string(userId)}});
    return {.Body = Json::Object({{"gameserver", server}, {"user", user}, {"jwt_token", session.BearerToken}})};
}

bool GameApi::IsAuthorised(const Request& request, int userId) const {
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    // The scheme is checked before it is cut off, and its match is case-sensitive. A missing
    // header reads as empty text and is refused.
    return header.starts_with(scheme) && _accounts.HasBearerToken(userId, header.substr(scheme.size()));
}

}  // namespace pawlora::backend
