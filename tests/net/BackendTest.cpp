// The game's backend objects against the local backend, over real sockets.
#include "backend/Backend.h"

#include <gmock/gmock.h>

#include "app/config/GameConfigModel.h"
#include "contracts/SocialSignals.h"
#include "engine/platform/http/CurlHttp.h"
#include "net/Installation.h"
#include "net/Peer.h"
#include "net/backend/BackendManager.h"
#include "net/backend/outside/SocialSdk.h"
#include "net/rest/AccountManager.h"
#include "state/Gamestate.h"
#include "support/ExpectedErrors.h"
#include "support/TempFolder.h"

namespace pawlora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;

// One backend and two installations that use it in turn. The backend is optional so that a test
// can stop it and start it again over the same folder, which is how accounts outlive it.
struct BackendTest : testing::Test {
    BackendTest() {
        // Has to come first: with port 0 the system picks a free port, so the address for the
        // settings is known only once the backend runs. Both devices get the same social token and
        // so count as the same player.
        StartBackend();
        for (Installation* each : {&device, &otherDevice}) {
            each->Settings.Overlay(Json::Object({{"Rest", Json::Object({{"ApiUrl", server->ApiUrl()}})},
                                                 {"Social", Json::Object({{"AccessToken", "the player"}})}}));
        }
    }

    void StartBackend(std::uint16_t port = 0) {
        server.emplace(backend::BackendOptions{folder.Path(), port, Json::Object({{"Version", 1000}})});
    }

    // Runs only the installation that `running` points to; the other one stands still. When time
    // runs out, the exception lists what the backend saw, which tells how far the exchange got.
    void Await(const std::function<bool()>& condition) {
        if (running->RunUntil(condition)) return;
        throw std::runtime_error(
            fmt::format("Waited in vain. The backend saw: {}", fmt::join(server->Stage.History(), ", ")));
    }

    /// Waits for the backend to have seen the line that often, and for the game to be connected.
    void AwaitLine(const std::string& line, int count = 1) {
        Await([&] { return std::ranges::count(server->Stage.History(), line) >= count && IsConnected(); });
    }

    void Connect(Installation& installation) {
        // Await runs this installation, so it has to be set before the wait below.
        running = &installation;
        installation.Start();
        Service<SocialSdk>().Init("", "", [] {});
        Await([] { return IsConnected(); });
    }

    /// What the social login's manager does.
    void LogInSocially() {
        Service<SocialSdk>().LogInWithReadPermissions({}, [](const SocialLoginResult&) {
            // The token is handed over before the signal is fired, so that it is in place for
            // those who hear it.
            Service<AccountManager>().SetFacebookToken(Service<SocialSdk>().AccessToken());
            Service<SignalBus>().Fire<FacebookLoggedInSignal>();
        });
    }

    // Counts only what happens after the call, so call it right after the step that leads to the
    // event, with no other wait between.
    void AwaitEvent(Event<>& event) {
        bool hasHappened = false;
        Lifetime listener;
        event.Subscribe(listener, [&] { hasHappened = true; });
        Await([&] { return hasHappened; });
    }

    void AwaitUpload(int userId, int coins) {
        // Looks at what the backend holds, not at the game's own value, so it passes only once the
        // upload has arrived.
        Await([&] { return server->Players.GamestateOf(userId)["PlayerResources"].Get<int>("Coins") == coins; });
    }

    static BackendManager& Manager() { return Service<BackendManager>(); }
    static bool IsConnected() { return Manager().IsConnectedToGameServer.Value() && Service<IConnection>().Ready(); }
    static ReactiveInt& Coins() { return Service<PlayerResources>().Coins; }

    TempFolder folder;
    std::optional<backend::Backend> server;
    CurlHttp web;
    Installation device{web};
    Installation otherDevice{web};
    Installation* running = &device;
};

TEST_F(BackendTest, AFirstStartMakesAnAccountAndARestartLogsInToIt) {
    Connect(device);
    AwaitLine("application/GetConfig");
    // The order is exact. HTTP comes first, to make the account and log in, and then the messages
    // to the game server.
    EXPECT_THAT(server->Stage.History(), ElementsAre("GET /health", "POST /accounts", "POST /accounts/1/login",
                                                     "login 1", "application/ClientVersion", "application/GetConfig"));
    Coins().Set(5);
    AwaitUpload(1, 5);
    // The new config has arrived but is not yet in use: the game keeps the one it started with,
    // and version 1000 takes effect after the restart below.
    Await([] { return Service<GameConfigModel>().RemoteGameConfig.Version == 1000; });
    EXPECT_LT(Service<GameConfigModel>().GameConfig().Version, 1000);
    device.Quit();

    Connect(device);
    EXPECT_THAT(server->Stage.History(), Contains("POST /accounts").Times(1));
    EXPECT_EQ(Coins().Value(), 5);
    EXPECT_EQ(Service<GameConfigModel>().GameConfig().Version, 1000);
}

TEST_F(BackendTest, ProgressMadeWhileTheBackendIsDownIsUploadedWhenItIsBack) {
    // Read before the backend goes, so that the later one can be started where the game looks for
    // it.
    const std::uint16_t port = server->Api.Port();
    server.reset();
    // Not Connect, which would wait for a connection that cannot come yet.
    device.Start();
    Coins().Set(5);
    device.RunSeconds(12);
    StartBackend(port);
    AwaitUpload(1, 5);
}

TEST_F(BackendTest, ComesBackFromADropATransferAndALostSessionOverAnAwkwardLine) {
    server->Stage.SetFaults({.DeadFirstPort = true, .CompressFrames = true, .SplitFrames = true});
    Connect(device);
    AwaitLine("application/GetConfig");

    server->GameServer.DropConnections();
    // The game has to notice the drop first, so that the coins change while it is offline.
    Await([] { return !IsConnected(); });
    Coins().Set(5);
    AwaitUpload(1, 5);

    server->GameServer.TransferConnections();
    // The third login: one at the start, one after the drop and one after the transfer.
    AwaitLine("login 1", 3);

    server->Players.ForgetSessions();
    // With the sessions forgotten, the game server rejects the old one on reconnecting, and the
    // game has to log in over HTTP a second time.
    server->GameServer.DropConnections();
    AwaitLine("POST /accounts/1/login", 2);
    Coins().Set(6);
    AwaitUpload(1, 6);
    // The client version is sent once for the whole run, not again with each reconnection.
    EXPECT_THAT(server->Stage.History(), AllOf(Contains("reject"), Contains("application/ClientVersion").Times(1)));
}

// The game keeps trying the game server of its last login, as a real one comes back where it was.
TEST_F(BackendTest, AfterARestartTheBackendTurnsTheOldSessionAwayAndTheGameLogsInAgain) {
    Connect(device);
    AwaitLine("application/GetConfig");
    const std::uint16_t port = server->Api.Port();
    const std::uint16_t gamePort = server->GameServer.Port();
    server.reset();
    StartBackend(port);
    EXPECT_EQ(server->GameServer.Port(), gamePort);
    Coins().Set(5);
    AwaitUpload(1, 5);
    // This is the history of the new backend, so everything in it happened after the restart.
    EXPECT_THAT(server->Stage.History(), testing::IsSupersetOf({"reject", "POST /accounts/1/login", "login 1"}));

    // Where the port has been taken meanwhile, the backend takes another.
    server.reset();
    // Takes the game port while no backend holds it.
    const Peer squatter(gamePort);
    StartBackend(port);
    EXPECT_NE(server->GameServer.Port(), gamePort);
}

TEST_F(BackendTest, AnAccountThatTheBackendDoesNotKnowIsReplacedAndTheProgressKept) {
    // The backend's folder is new, so it has no account 99. The login is tried once, then account
    // 1 is made and the stored coins move over to it.
    device.Store("User", R"({"user_id":"99"})");
    device.Store("Gamestate", R"({"UserID":"99","PlayerResources":{"Coins":5}})");
    Connect(device);
    EXPECT_THAT(server->Stage.History(), Contains("POST /accounts/99/login").Times(1));
    EXPECT_EQ(Service<Gamestate>().UserID, "1");
    EXPECT_EQ(Coins().Value(), 5);
}

// The first device's account 1 holds 50 coins and gets the social link. The second device starts
// as account 2 with 2 coins, logs in with the same token and is moved to account 1 and its 50.
// Logging out gives it a fresh account 3 with none, and account 1 keeps its coins.
TEST_F(BackendTest, ALinkedAccountFollowsThePlayerAndALogoutLeavesItBehind) {
    Connect(device);
    Coins().Set(50);
    AwaitUpload(1, 50);
    LogInSocially();
    AwaitEvent(Manager().FinishedLoggingInProcessAction);
    device.Quit();

    Connect(device);
    EXPECT_THAT(server->Stage.History(), Contains("POST /accounts/1/social-login").Times(1));
    device.Quit();

    Connect(otherDevice);
    Coins().Set(2);
    AwaitUpload(2, 2);
    LogInSocially();
    Await([] { return Coins().Value() == 50; });
    EXPECT_EQ(Service<Gamestate>().UserID, "1");
    EXPECT_THAT(otherDevice.Stored("LocalInfo"), testing::HasSubstr(R"("HasFacebookLink":true)"));

    Service<SocialSdk>().LogOut();
    Manager().LogoutFromFacebook();
    AwaitUpload(3, 0);
    AwaitLine("login 3");
    EXPECT_EQ(Coins().Value(), 0);
    EXPECT_EQ(server->Players.GamestateOf(1)["PlayerResources"].Get<int>("Coins"), 50);
}

TEST_F(BackendTest, AServerErrorWhileChangingAccountsIsReported) {
    const ExpectedErrors expected{"Response code: 500"};
    // Account 1 is linked to the token beforehand, so the device starts as account 2 and its
    // social login means a change of account. That request fails, and the device stays on 2.
    server->Players.Link(server->Players.FindOrCreate("elsewhere"), "the player");
    server->Stage.SetFaults({.Statuses = {{"overwrite", 500}}});
    Connect(device);
    LogInSocially();
    AwaitEvent(Manager().EncounteredServerErrorAction);
    EXPECT_EQ(Service<AccountManager>().UserId(), 2);
}

TEST_F(BackendTest, ARedirectWithoutAnAddressReachesItsOwnHandler) {
    server->Stage.SetFaults({.Statuses = {{"login", 308}}});
    device.Start();
    // Waits for the HTTP login alone, not for the game server as Connect does.
    Await([] { return Manager().IsLoggedToGameAPI.Value(); });
}

// Polls until there is an answer and has no limit of its own, so a server that may stay silent
// needs a time limit in the request.
HttpResponse Fetch(Http& web, const HttpRequest& request) {
    const std::unique_ptr<HttpCall> call = web.Send(request);
    std::optional<HttpResponse> response;
    while (!(response = call->Poll())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return *response;
}

TEST_F(BackendTest, TheBackendChecksWhoIsAsking) {
    const int victim = server->Players.FindOrCreate("victim");
    server->Players.Link(victim, "victim's token");
    const std::string bearer = server->Players.OpenSession(server->Players.FindOrCreate("thief")).BearerToken;
    // The bearer token belongs to account 2, while each path asks for something of account 1. Each
    // request is refused with a status of its own.
    const std::pair<const char*, int> attempts[] = {
        {"accounts/1/login", 400},
        {"accounts/1/social-login", 404},
        {"accounts/1/logins/facebook", 401},
        {"accounts/1/overwrite/2/facebook", 403},
    };
    for (const auto& [path, status] : attempts) {
        const HttpRequest request{"POST",
                                  server->ApiUrl() + path,
                                  {{"Authorization", "Bearer " + bearer}, {"Content-Type", "application/json"}},
                                  R"({"installation_id":"thief","access_token":"guess"})"};
        EXPECT_EQ(Fetch(web, request).Status, status) << path;
    }

    // A folder of its own, so that the port is all the two backends share. A port asked for by
    // number is not swapped for another when it is taken.
    const TempFolder elsewhere;
    EXPECT_THROW(backend::Backend({elsewhere.Path(), server->Api.Port()}), std::runtime_error);
}

TEST(CurlHttp, GivesUpOnAServerThatNeverAnswersAndSpeaksOnlyHttp) {
    CurlHttp web;
    const Peer mute;
    EXPECT_TRUE(Fetch(web, {.Url = "http://127.0.0.1:" + mute.Port(), .TimeLimitSeconds = 0.1f}).IsNetworkError());
    // Curl itself can read files, so the restriction to HTTP has to come from CurlHttp.
    EXPECT_EQ(Fetch(web, {.Url = "file:///etc/passwd"}).Body, "");
}

}  // namespace
}  // namespace pawlora
