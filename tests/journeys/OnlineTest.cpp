#include <thread>

#include "backend/Backend.h"
#include "game/GameTest.h"
#include "net/backend/BackendManager.h"
#include "net/backend/outside/DesktopSocialSdk.h"
#include "net/rest/AccountManager.h"
#include "state/PlayerResources.h"
#include "support/ExpectedErrors.h"
#include "support/TempFolder.h"

namespace pawlora {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// The whole game with the local backend behind it.
struct OnlineTest : GameTest {
    OnlineTest() {
        Options.SetApiUrl(server.ApiUrl());
        Options.SetAnalyticsUrl(server.AnalyticsUrl());
        Game();
        AwaitConnection();
    }

    /// Sockets need real time, of which frames take next to none.
    void Await(std::string_view what, const std::function<bool()>& condition) {
        WaitUntil(
            what, [&] { return std::this_thread::sleep_for(1ms), condition(); }, 120);
    }

    void AwaitConnection() {
        Await("the game is connected", [] { return Service<BackendManager>().IsConnectedToGameServer.Value(); });
    }

    void AwaitText(std::string_view text) {
        Await(text, [&] { return Shows(text); });
    }

    void AwaitEvent(std::string_view fragment) {
        Await(fragment, [&] { return Events().find(fragment) != std::string::npos; });
    }

    std::string Events() { return server.Files.Read(backend::GameApi::AnalyticsFile).value_or(""); }

    TempFolder folder;
    backend::Backend server{{folder.Path()}};
};

TEST_F(OnlineTest, SavingProgressAndLoggingOutAndInAgainBringsItBack) {
    Service<PlayerResources>().Coins.Set(777);
    Service<SocialSettings>().LoginOutcome = SocialSettings::Outcome::cancel;
    Tap("SaveProgress");
    AwaitEvent(R"("Status":"cancel","Source":"pregame")");

    Service<SocialSettings>().LoginOutcome = SocialSettings::Outcome::success;
    Tap("SaveProgress");
    AwaitText("Welcome!");
    Tap("Single");
    Wait(3);
    AwaitText("Log out");

    Tap("SaveProgress");
    AwaitText("starts afresh");
    Tap("Confirm");
    Tap("Single");
    Wait(3);
    AwaitConnection();
    EXPECT_EQ(Service<AccountManager>().UserId(), 2);
    EXPECT_EQ(Service<PlayerResources>().Coins.Value(), 0);

    Tap("SaveProgress");
    Await("the progress is back", [] { return Service<PlayerResources>().Coins.Value() == 777; });
    Tap("Single");
    Do("await Play");
    EXPECT_THAT(Events(), Not(HasSubstr(Service<AccountManager>().InstallationId())));
}

TEST_F(OnlineTest, AServerErrorDuringALoginGivesTheScreenBack) {
    const ExpectedErrors expected{"Response code: 503"};
    server.Stage.SetFaults({.Statuses = {{"logins", 503}}});
    Tap("SaveProgress");
    AwaitText("No connection");
    Tap("Single");
    Do("await Play");
}

}  // namespace
}  // namespace pawlora
