// The login flow against a game API and a game server that the test plays, on the game's own clock.
#include <gmock/gmock.h>

#include "contracts/SocialSignals.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "net/Installation.h"
#include "net/backend/BackendManager.h"
#include "net/backend/outside/SocialSdk.h"
#include "net/client/IConnection.h"
#include "net/rest/AccountManager.h"
#include "state/Gamestate.h"
#include "support/ExpectedErrors.h"

namespace pawlora {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view Base = "http://127.0.0.1:28470/";

/// Answers each request as the test says, at once, except the one to the path on hold: that answer waits for the test.
struct ScriptedWeb final : Http {
    struct Call final : HttpCall {
        std::optional<HttpResponse> Poll() override { return *Response; }
        std::shared_ptr<std::optional<HttpResponse>> Response = std::make_shared<std::optional<HttpResponse>>();
    };

    std::unique_ptr<HttpCall> Send(const HttpRequest& request) override {
        auto call = std::make_unique<Call>();
        *call->Response = Answer(request);
        if (!Held.empty() && request.Url.ends_with(Held)) {
            call->Response->reset();
            Waiting = call->Response;
        }
        return call;
    }
    void Release(HttpResponse response) { *Waiting = std::move(response); }

    std::function<HttpResponse(const HttpRequest&)> Answer;
    std::string Held;
    std::shared_ptr<std::optional<HttpResponse>> Waiting;
};

/// A game server that takes or refuses each session as the test says, a frame after it was asked.
struct ScriptedServer : IConnection {
    bool Ready() const override { return IsReady; }
    void SetupConnection(int playerId, const GameServer& gameServer) override {
        Setups.push_back(Time::UnscaledNow());
        Players.push_back(playerId);
        Session = gameServer.SessionId;
        IsAsked = true;
    }
    void CloseConnection() override { IsReady = false; }
    void SendMessage(std::string_view message, std::string_view) override {
        Sent.push_back(fmt::format("{} in session {}", message, Session));
    }

    void Raise(StatusChangedEventArgs status) {
        IsReady = status.Ready;
        ConnectionStatusChanged.Invoke(status);
    }
    void AnswerSetup() {
        if (!std::exchange(IsAsked, false)) return;
        if (Refusals > 0) {
            --Refusals;
            return Raise({.HasBadCredentials = true});
        }
        Raise({.Ready = true});
    }

    bool IsReady = false;
    bool IsAsked = false;
    int Refusals = 0;
    /// When each session was asked for.
    std::vector<double> Setups;
    std::vector<int> Players;
    std::string Session;
    /// The logic messages, with the session of the connection that they went over.
    std::vector<std::string> Sent;
};

struct LoginTest : testing::Test {
    LoginTest() {
        web.Answer = [this](const HttpRequest& request) {
            const std::string path = request.Url.substr(Base.size());
            requests.emplace_back(path, Time::UnscaledNow());
            if (const auto status = statuses.find(path); status != statuses.end()) {
                return HttpResponse{status->second, replies[path]};
            }
            return HttpResponse{200, path.ends_with("login") || path == "accounts" ? AccountReply() : "{}"};
        };
    }

    std::string AccountReply() const {
        return fmt::format(
            R"({{"gameserver":{{"group_id":1,"host":"127.0.0.1","ports":"1","sid":"s{0}"}},"user":{{"user_id":"{0}"}},"jwt_token":"t"}})",
            userId);
    }

    void Start() {
        requests.clear();
        device.Start(&server);
    }

    /// What the social login's manager does once the player has said yes.
    static void LogInSocially() {
        Service<SocialSdk>().Init("", "", [] {});
        Service<SocialSdk>().LogInWithReadPermissions({}, [](const SocialLoginResult&) {
            Service<AccountManager>().SetFacebookToken(Service<SocialSdk>().AccessToken());
            Service<SignalBus>().Fire<FacebookLoggedInSignal>();
        });
    }

    /// Account 7 logs in socially, the social account is 5's, and 5's login waits until the test lets it go.
    void StartAMoveToAccount5WhoseLoginIsHeld() {
        statuses = {{"accounts/7/logins/facebook", 409}};
        replies = {{"accounts/7/logins/facebook", R"({"user_id":"5"})"}};
        web.Held = "accounts/5/social-login";
        Start();
        RunSeconds(1);
        EXPECT_THAT(server.Players, ElementsAre(7));
        LogInSocially();
        RunSeconds(1);
    }

    void RunSeconds(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            device.RunFrames(1);
            server.AnswerSetup();
        }
    }

    /// The pauses between one request to the path and the next.
    std::vector<double> GapsBetween(std::string_view path) const {
        std::vector<double> gaps;
        std::optional<double> last;
        for (const auto& [each, time] : requests) {
            if (each != path) continue;
            if (last) gaps.push_back(time - *last);
            last = time;
        }
        return gaps;
    }

    static BackendManager& Manager() { return Service<BackendManager>(); }

    std::string userId = "7";
    std::map<std::string, int> statuses;
    std::map<std::string, std::string> replies;
    std::vector<std::pair<std::string, double>> requests;
    ScriptedWeb web;
    ScriptedServer server;
    Installation device{web};
};

MATCHER_P(IsAbout, seconds, "") {
    return std::abs(arg - seconds) < 0.3;
}

// Each time the backend turns the login down, the game waits twice as long before the next, up to a minute.
TEST_F(LoginTest, ALoginThatIsTurnedDownAgainAndAgainIsTriedLessAndLessOften) {
    struct Case {
        const char* Name;
        std::map<std::string, int> Statuses;
        int Refusals = 0;
        bool IsSocial = false;
        std::string Counted = "accounts/7/login";
    };
    const Case cases[] = {
        {"a login refused", {{"accounts/7/login", 400}}},
        {"a login for an account that is gone", {{"accounts/7/login", 404}}},
        {"a social login for an account that is gone",
         {{"accounts/7/social-login", 404}, {"accounts/7/logins/facebook", 400}},
         0,
         true,
         "accounts/7/social-login"},
        {"a session that the game server refuses", {}, 1000},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        statuses = each.Statuses;
        server.Refusals = each.Refusals;
        Start();
        if (each.IsSocial) {
            Service<SocialSdk>().Init("", "", [] {});
            Service<SocialSdk>().LogInWithReadPermissions({}, [](const SocialLoginResult&) {});
        }
        RunSeconds(130);
        EXPECT_THAT(GapsBetween(each.Counted),
                    ElementsAre(IsAbout(1), IsAbout(2), IsAbout(4), IsAbout(8), IsAbout(16), IsAbout(32), IsAbout(60)));
        EXPECT_FALSE(Manager().IsLoggedToGameAPI.Value());
        device.Quit();
    }
}

TEST_F(LoginTest, AReadyConnectionStartsThePausesAfresh) {
    server.Refusals = 3;
    Start();
    RunSeconds(10);
    ASSERT_TRUE(server.IsReady);
    ASSERT_THAT(GapsBetween("accounts/7/login"), ElementsAre(IsAbout(1), IsAbout(2), IsAbout(4)));

    // Lost, then refused when it comes back.
    server.Refusals = 1;
    requests.clear();
    const double lost = Time::UnscaledNow();
    server.Raise({});
    RunSeconds(10);
    EXPECT_THAT(requests, ElementsAre(testing::Pair("accounts/7/login", IsAbout(lost + 5 + 1))));
    EXPECT_TRUE(server.IsReady);
}

// A move to another server is heard as a loss, and one to a server that is gone is followed by another.
TEST_F(LoginTest, AMoveToAnotherServerLeadsToOneReconnectionAtMost) {
    Start();
    RunSeconds(1);
    ASSERT_EQ(server.Setups.size(), 1u);
    int logins = 0;
    Lifetime listener;
    Manager().FinishedLoggingInProcessAction.Subscribe(listener, [&] { ++logins; });

    server.Raise({});
    RunSeconds(0.1);
    server.Raise({});
    RunSeconds(6);
    EXPECT_EQ(server.Setups.size(), 2u);
    EXPECT_EQ(logins, 1);

    server.Raise({});
    server.Raise({.Ready = true});
    RunSeconds(6);
    EXPECT_EQ(server.Setups.size(), 2u);
    EXPECT_EQ(logins, 2);
}

// The screen gives up on a slow login, and the player may log out before its replies are in. They belong to the account
// that the player left, and the new one stays as it is.
TEST_F(LoginTest, AReplyThatComesAfterALogoutLeavesTheNewAccountAlone) {
    StartAMoveToAccount5WhoseLoginIsHeld();
    ASSERT_TRUE(web.Waiting);

    Service<SocialSdk>().LogOut();
    userId = "8";
    Manager().LogoutFromFacebook();
    RunSeconds(1);
    ASSERT_THAT(server.Players, ElementsAre(7, 8));

    userId = "5";
    web.Release({200, AccountReply()});
    RunSeconds(10);
    EXPECT_EQ(Service<AccountManager>().UserIdText(), "8");
    EXPECT_THAT(device.Stored("User"), HasSubstr(R"("user_id":"8")"));
    EXPECT_EQ(Service<Gamestate>().UserID, "8");
    EXPECT_THAT(server.Players, ElementsAre(7, 8));
    EXPECT_TRUE(server.IsReady);
}

// A move to the account that a social login belongs to waits for that account's copy. A connection that comes back
// before the account's login has answered holds the session of the account left behind: the copy asked for over it
// would be the old account's, and be taken in as the new one's.
TEST_F(LoginTest, TheCopyThatAMoveWaitsForIsAskedForOnlyInTheNewAccountsSession) {
    StartAMoveToAccount5WhoseLoginIsHeld();
    ASSERT_TRUE(web.Waiting);
    ASSERT_EQ(Service<AccountManager>().UserIdText(), "5");

    const auto gamestateMessages = [&] {
        std::vector<std::string> messages;
        std::ranges::copy_if(server.Sent, std::back_inserter(messages),
                             [](const std::string& each) { return each.find("Gamestate") != std::string::npos; });
        return messages;
    };
    server.Raise({});
    RunSeconds(10);
    EXPECT_THAT(gamestateMessages(), IsEmpty());

    userId = "5";
    web.Release({200, AccountReply()});
    RunSeconds(2);
    EXPECT_THAT(gamestateMessages(), ElementsAre("application/GetGamestate in session s5"));
    EXPECT_EQ(server.Players.back(), 5);
}

// A hotel's login page, a document of another shape, a reply without a user, or one whose user id is not a number in
// its plain decimal form, which the game server and the paths would read as two accounts: the request ends, the log
// says which, and nothing of the reply reaches a path, the game server or the store.
TEST_F(LoginTest, AnAccountReplyThatIsNotAnAccountIsReportedOnceNamingTheRequest) {
    std::vector<std::string> bodies = {
        "<html>", "[1]",  R"({"user":[]})",       std::string(100000, '[') + std::string(100000, ']'),
        "{}",     "null", R"({"jwt_token":"t"})", R"({"user":{},"jwt_token":"t"})"};
    for (const char* id : {"x42", "99999999999", "+42", "007", "42 ", " 42", "-42", ""}) {
        userId = id;
        bodies.push_back(AccountReply());
    }
    userId = "7";
    const std::string user7 = R"({"avatar_url":null,"display_name":null,"real_name":null,"user_id":"7"})";
    // A device without an account makes one; one with an account logs in.
    for (const std::string path : {"accounts", "accounts/7/login"}) {
        const std::string stored = path == "accounts" ? "null" : user7;
        for (const std::string& body : bodies) {
            SCOPED_TRACE(path + " answered " + body.substr(0, 100));
            device.Store("User", stored);
            server.Setups.clear();
            statuses = {{path, 200}};
            replies = {{path, body}};
            std::vector<std::string> warnings;
            const Log::Tap tap([&](Log::Level level, std::string_view line) {
                if (level >= Log::Level::Warning) warnings.emplace_back(line);
            });
            Start();
            RunSeconds(40);
            EXPECT_THAT(warnings,
                        ElementsAre(HasSubstr(path == "accounts" ? "POST accounts " : "POST accounts/{0}/login")));
            std::vector<std::string> paths;
            for (const auto& [each, time] : requests) paths.push_back(each);
            EXPECT_THAT(paths, Each(AnyOf("health", "accounts", "accounts/7/login")));
            EXPECT_LE(std::ranges::count(paths, "accounts"), 1);
            EXPECT_THAT(server.Setups, IsEmpty());
            EXPECT_FALSE(Manager().IsLoggedToGameAPI.Value());
            device.Quit();
            EXPECT_EQ(device.Stored("User"), stored);
        }
    }
}

// A device that kept such an id from before makes a new account rather than log in under it.
TEST_F(LoginTest, AStoredUserIdThatIsNotPlainIsSetAsideAndAnAccountMadeAfresh) {
    const ExpectedErrors expected{R"("User")"};
    for (const char* id : {"+42", "007"}) {
        SCOPED_TRACE(id);
        const std::string user = fmt::format(R"({{"user_id":"{}"}})", id);
        device.Store("User", user);
        Start();
        RunSeconds(2);
        std::vector<std::string> paths;
        for (const auto& [each, time] : requests) paths.push_back(each);
        EXPECT_THAT(paths, ElementsAre("health", "accounts", "accounts/7/login"));
        EXPECT_EQ(server.Players.back(), 7);
        device.Quit();
        EXPECT_THAT(device.Stored("User"), HasSubstr(R"("user_id":"7")"));
    }
}

// The move to the account that a social login belongs to cannot be taken back: it is made only to an account whose id
// the game can connect with.
TEST_F(LoginTest, ASocialLoginGoesOverOnlyToAnAccountWithAPlainUserId) {
    for (const std::string owner : {"+77", "77 ", "x77", "077", "99999999999", "77"}) {
        SCOPED_TRACE(owner);
        statuses = {{"accounts/7/logins/facebook", 409}};
        replies = {{"accounts/7/logins/facebook", fmt::format(R"({{"user_id":"{}"}})", owner)}};
        std::vector<std::string> warnings;
        const Log::Tap tap([&](Log::Level level, std::string_view line) {
            if (level == Log::Level::Warning && line.starts_with("[BackendManager]")) warnings.emplace_back(line);
        });
        Start();
        RunSeconds(2);
        Service<SocialSdk>().LogInWithReadPermissions({}, [](const SocialLoginResult&) {
            Service<AccountManager>().SetFacebookToken("token");
            Service<SignalBus>().Fire<FacebookLoggedInSignal>();
        });
        RunSeconds(2);
        const bool isMoved = std::ranges::any_of(
            requests, [](const auto& each) { return each.first.find("/overwrite/") != std::string::npos; });
        EXPECT_EQ(isMoved, owner == "77");
        if (owner != "77") {
            EXPECT_THAT(warnings, ElementsAre(HasSubstr(fmt::format(R"(user_id: "{}")", owner))));
            EXPECT_EQ(Service<AccountManager>().UserIdText(), "7");
        }
        device.Quit();
    }
}

}  // namespace
}  // namespace pawlora
