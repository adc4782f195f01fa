#include <thread>

#include "backend/Backend.h"
#include "contracts/ProxyCreationParameters.h"
#include "contracts/WindowSignals.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "game/GameTest.h"
#include "net/backend/BackendManager.h"
#include "net/backend/outside/DesktopSocialSdk.h"
#include "net/rest/AccountManager.h"
#include "state/Gamestate.h"
#include "state/PlayerPets.h"
#include "state/PlayerProgress.h"
#include "state/PlayerResources.h"
#include "support/ExpectedErrors.h"
#include "support/TempFolder.h"

namespace pawlora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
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

    /// From the first screen of a logged-in player: logs out, which starts a new account afresh.
    void LogOutToANewAccount() {
        Tap("SaveProgress");
        AwaitText("starts afresh");
        Tap("Confirm");
        Tap("Single");
        Wait(3);
        AwaitConnection();
    }

    /// Another installation has saved its progress at level 25 with this social login; this one starts afresh.
    void SaveProgressAtLevel25AndLogOut() {
        Do(R"(state {"PlayerResources":{"Coins":555},"PlayerProgress":{"NextLevelNumber":25},)"
           R"("PlayerPets":{"SelectedPetId":0,"OwnedPets":[{"PetId":0,"Level":2}]}})");
        Tap("SaveProgress");
        AwaitText("Welcome!");
        Tap("Single");
        Await("the progress is uploaded",
              [&] { return server.Players.GamestateOf(1)["PlayerProgress"].Get<int>("NextLevelNumber") == 25; });
        LogOutToANewAccount();
    }

    /// The screen can give up on a login before its replies are in, and a reply that comes later replaces the account.
    void AwaitTheLoginOnTheDeadPort() {
        Await("the login's reply", [] { return Service<AccountModel>().Account.GameServer.Ports == "1"; });
    }

    std::string Events() { return server.Files.Read(backend::GameApi::AnalyticsFile).value_or(""); }

    /// The login goes over to the account of level 25, whose copy the game server holds back; the screen gives up on
    /// it, and the player chooses a first pet and names it meanwhile.
    void PlayWhileTheOtherAccountsCopyIsHeld() {
        SaveProgressAtLevel25AndLogOut();
        server.Stage.SetFaults({.HoldGamestates = true});
        Tap("SaveProgress");
        Await("the other account's copy is asked for",
              [&] { return std::ranges::count(server.Stage.History(), "held application/GetGamestate") > 0; });
        AwaitText("No connection");
        Tap("Single");
        Tap("Play");
        WaitUntil("the candidates", [&] { return Shows("Choose your companion"); });
        Tap("Pet");
        Tap("Choose");
        Tap("PetName");
        Do("type Pingo");
        Do("key Enter");
        Tap("ConfirmName");
        Wait(3);
        ASSERT_EQ(Service<PlayerPets>().OwnedPets.size(), 1u);
        ASSERT_TRUE(Service<PlayerPets>().GetAllOwnedPets().at(0)->Name.Value().ends_with("Pingo"));
        EXPECT_FALSE(Shows("Welcome!"));
        ExpectTheOtherAccountKeepsItsProgress();
    }

    void ExpectTheOtherAccountKeepsItsProgress() {
        const Json copy = server.Players.GamestateOf(1);
        EXPECT_EQ(copy["PlayerProgress"].Get<int>("NextLevelNumber"), 25);
        EXPECT_EQ(copy["PlayerResources"].Get<int>("Coins"), 555);
    }

    /// The social network says yes, and the game API is slow to link; meanwhile the connection that the login left
    /// behind is lost and comes back, and the screen stops waiting. Nothing of that ends the login.
    void LinkSlowlyWhileTheOldConnectionComesBack() {
        server.Stage.SetFaults({.HeldRequests = "logins/facebook"});
        Tap("SaveProgress");
        Await("the link is asked for",
              [&] { return std::ranges::count(server.Stage.History(), "POST /accounts/1/logins/facebook") > 0; });
        Wait(9);
        server.GameServer.DropConnections();
        Await("the connection is lost", [] { return !Service<BackendManager>().IsConnectedToGameServer.Value(); });
        AwaitConnection();
        EXPECT_FALSE(Shows("Welcome!"));
        AwaitText("No connection");
        Tap("Single");
        EXPECT_FALSE(Shows("Welcome!"));
        EXPECT_TRUE(Shows("Save progress"));
    }

    /// The game API takes the social login for one that is linked already, and answers the login that follows with
    /// `status` (and nothing else) once the screen has stopped waiting for it.
    void AnswerASocialLoginAfterTheScreenGaveUp(int status) {
        server.Stage.SetFaults({.Statuses = {{"logins/facebook", 400}}, .HeldRequests = "social-login"});
        Tap("SaveProgress");
        Await("the social login is asked for",
              [&] { return std::ranges::count(server.Stage.History(), "POST /accounts/1/social-login") > 0; });
        AwaitText("No connection");
        Tap("Single");
        server.Stage.SetFaults({.Statuses = {{"social-login", status}}});
        AwaitText("Not logged in");
        EXPECT_FALSE(Shows("Welcome!"));
        Tap("Single");
    }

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

    LogOutToANewAccount();
    EXPECT_EQ(Service<AccountManager>().UserId(), 2);
    EXPECT_EQ(Service<PlayerResources>().Coins.Value(), 0);

    Tap("SaveProgress");
    Await("the progress is back", [] { return Service<PlayerResources>().Coins.Value() == 777; });
    Tap("Single");
    Do("await Play");
    EXPECT_THAT(Events(), Not(HasSubstr(Service<AccountManager>().InstallationId())));
}

TEST_F(OnlineTest, ALevelAVideoAChestAndAPurchaseReachTheBackendOnceEach) {
    Do("await Play");
    Do(R"(state {"PlayerResources":{"Gems":5000,"Chests":2},"PlayerPets":{"SelectedPetId":0,"OwnedPets":[{"PetId":0,"Level":2}]}})");
    Service<PlayerResources>().Stars.Set(19);
    const auto level = folder.Write("three.level",
                                    "number 8\nchapter 2\ngroup 1\nbonus none\nmoves 50\nstars 1 2 3\ngoal colors 3\n"
                                    "board\nb b y b p\ny p o g o\np o b y p\nr r g r b\n");
    Do("level {}", level.string());
    ASSERT_EQ(Do("bot")["result"].AsString(), "won");
    Tap("DoubleRewards");
    Tap("OpenStarChest");
    Tap("OpenChest");
    Tap("Claim");
    Do("await Map");
    const ProxyCreationParameters coinShop{{ShopItemType::Coin, ShopType::Proxy}, ProxyShopOpenedFrom::Collection};
    Fire(ShowWindowSignal{WindowType::PROXY_SHOP_WINDOW, coinShop.ToJson()});
    Tap("BuyCoin0");

    // Requests that overlap may overtake each other on the way.
    for (const char* last : {"shop_open", "collection_transaction", "shop_close"}) AwaitEvent(last);
    std::vector<std::string> names;
    const std::string events = Events();
    for (std::string_view line : Split(Trim(events), '\n')) names.push_back(Json::Parse(line)["Event_name"].AsString());
    EXPECT_THAT(
        names, testing::UnorderedElementsAre("start_game", "chest", "end_game", "end_game_2", "level_up", "click_on_ad",
                                             "ad_view", "chest", "shop_open", "collection_transaction", "shop_close"));
    EXPECT_THAT(events, HasSubstr(R"("Win":1,"Goals":{)"));
    EXPECT_THAT(events, HasSubstr(R"("Action":"Claim","Chest_id":2,"Type":"STAR_CHEST")"));
    EXPECT_THAT(events, Not(HasSubstr(R"("Player_ID":"null")")));

    const int coins = Service<PlayerResources>().Coins.Value();
    Await("the purchase is uploaded",
          [&] { return server.Players.GamestateOf(1)["PlayerResources"].Get<int>("Coins") == coins; });
}

// The screen stops waiting for a login long before the backend does. When the login ends later, with another account
// and its progress, the player hears of it, and the first screen decides anew from that progress.
TEST_F(OnlineTest, ALoginThatEndsAfterTheScreenGaveUpStillBringsTheAccountsProgressFirst) {
    const auto nextLevel = [] { return Service<PlayerProgress>().NextLevelNumber.Value(); };
    SaveProgressAtLevel25AndLogOut();
    ASSERT_EQ(nextLevel(), 1);

    server.Stage.SetFaults({.DeadPortsOnly = true});
    Tap("SaveProgress");
    AwaitText("No connection");
    Tap("Single");
    EXPECT_EQ(nextLevel(), 1);
    AwaitTheLoginOnTheDeadPort();

    server.Stage.SetFaults({});
    Service<AccountModel>().Account.GameServer.Ports = std::to_string(server.GameServer.Port());
    AwaitText("Welcome!");
    EXPECT_EQ(nextLevel(), 25);
    Tap("Single");
    Tap("Play");
    Await("the home screens", [&] { return IsOpen("MetaHome"); });
    EXPECT_FALSE(IsOpen("Gameplay"));
}

// Another account's progress that is slow to come keeps the login waiting, but not the player.
TEST_F(OnlineTest, ALoginThatWaitsForAnotherAccountsProgressGivesTheScreenBackSoon) {
    SaveProgressAtLevel25AndLogOut();
    std::vector<std::string> lines;
    const Log::Tap tap([&](Log::Level, std::string_view line) {
        if (line.starts_with("[FacebookButton]")) lines.emplace_back(line);
    });

    server.Stage.SetFaults({.WithholdGamestates = true});
    Tap("SaveProgress");
    const double tapped = Time::UnscaledNow();
    Await("the other account's progress is asked for",
          [&] { return std::ranges::count(server.Stage.History(), "withheld application/GetGamestate") > 0; });
    AwaitText("No connection");
    EXPECT_LT(Time::UnscaledNow() - tapped, 20);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("the login goes on")));
    Tap("Single");
    Do("await Play");
    EXPECT_EQ(Service<PlayerProgress>().NextLevelNumber.Value(), 1);

    // The login goes on behind, and ends once the progress comes.
    server.Stage.SetFaults({});
    server.GameServer.DropConnections();
    AwaitText("Welcome!");
    EXPECT_EQ(Service<PlayerProgress>().NextLevelNumber.Value(), 25);
}

// Nothing that the player does while the other account's copy is on its way reaches that account, and the login ends
// only with the copy, which is taken in as at any switch of accounts.
TEST_F(OnlineTest, PlayWhileTheOtherAccountsCopyIsHeldNeitherReachesItNorEndsTheLogin) {
    PlayWhileTheOtherAccountsCopyIsHeld();
    server.GameServer.AnswerHeldGamestates();
    AwaitText("Welcome!");
    EXPECT_EQ(Service<PlayerProgress>().NextLevelNumber.Value(), 25);
    EXPECT_EQ(Service<PlayerResources>().Coins.Value(), 555);
    Tap("Single");
    Tap("Play");
    Await("the home screens", [&] { return IsOpen("MetaHome"); });
    Service<PlayerResources>().Coins.Set(556);
    Await("the change is uploaded",
          [&] { return server.Players.GamestateOf(1)["PlayerResources"].Get<int>("Coins") == 556; });
    EXPECT_EQ(server.Players.GamestateOf(1)["PlayerProgress"].Get<int>("NextLevelNumber"), 25);
}

// A login that fails while the other account's copy is awaited leaves the device as it was, and says so.
TEST_F(OnlineTest, ALoginThatFailsAfterTheScreenGaveUpKeepsTheDevicesProgress) {
    PlayWhileTheOtherAccountsCopyIsHeld();
    server.GameServer.AnswerHeldGamestates(true);
    AwaitText("Nothing is lost");
    EXPECT_FALSE(Shows("Welcome!"));
    EXPECT_EQ(Service<PlayerProgress>().NextLevelNumber.Value(), 1);
    EXPECT_TRUE(Service<PlayerPets>().GetCurrentPet()->Name.Value().ends_with("Pingo"));
    EXPECT_EQ(Service<Gamestate>().UserID, "2");
    Tap("Single");
    Service<PlayerResources>().Coins.Set(7);
    Wait(2);
    ExpectTheOtherAccountKeepsItsProgress();
}

// A login that the screen gave up on and that the player logged out of meanwhile is not announced when the new
// account's connection comes up.
TEST_F(OnlineTest, ALoginLoggedOutOfBeforeItEndedIsNotAnnounced) {
    Tap("SaveProgress");
    AwaitText("Welcome!");
    Tap("Single");
    LogOutToANewAccount();
    server.Stage.SetFaults({.DeadPortsOnly = true});
    Tap("SaveProgress");
    AwaitText("No connection");
    Tap("Single");
    AwaitTheLoginOnTheDeadPort();

    Tap("SaveProgress");
    AwaitText("starts afresh");
    Tap("Confirm");
    Tap("Single");
    Await("the new account's login", [] { return Service<Gamestate>().UserID == "3"; });
    server.Stage.SetFaults({});
    Service<AccountModel>().Account.GameServer.Ports = std::to_string(server.GameServer.Port());
    AwaitConnection();
    Wait(3);
    EXPECT_FALSE(Shows("Welcome!"));
}

TEST_F(OnlineTest, AServerErrorDuringALoginGivesTheScreenBack) {
    const ExpectedErrors expected{"Response code: 503"};
    server.Stage.SetFaults({.Statuses = {{"logins", 503}}});
    Tap("SaveProgress");
    AwaitText("No connection");
    Tap("Single");
    Do("await Play");
}

// The social network said yes, but the backend failed to link the account: the next login links it, goes over to the
// other account, and brings its progress under a screen that had decided from the old one.
TEST_F(OnlineTest, AnAccountMoveThatALaterLoginFinishesTakesTheGameBackToTheFirstScreen) {
    SaveProgressAtLevel25AndLogOut();
    const ExpectedErrors expected{"Response code: 503"};
    server.Stage.SetFaults({.Statuses = {{"logins", 503}}});
    Tap("SaveProgress");
    AwaitText("No connection");
    Tap("Single");
    server.Stage.SetFaults({});
    Tap("Play");
    WaitUntil("the candidates", [&] { return Shows("Choose your companion"); });

    server.Players.ForgetSessions();
    server.GameServer.DropConnections();
    Await("the other account's progress", [] { return Service<PlayerProgress>().NextLevelNumber.Value() == 25; });
    AwaitText("Welcome!");
    Tap("Single");
    Tap("Play");
    Await("the home screens", [&] { return IsOpen("MetaHome"); });
    EXPECT_FALSE(IsOpen("Gameplay"));
}

TEST_F(OnlineTest, ALoginThatNeverReachesTheGameServerGivesTheScreenBack) {
    Service<AccountModel>().Account.GameServer.Ports = "1";
    Service<IConnection>().CloseConnection();
    Tap("SaveProgress");
    AwaitText("No connection");
    Tap("Single");
    Do("await Play");
}

TEST_F(OnlineTest, ASlowLinkThatSucceedsAfterTheOldConnectionCameBackSaysWelcomeOnceAtItsAnswer) {
    LinkSlowlyWhileTheOldConnectionComesBack();
    server.Stage.SetFaults({});
    AwaitText("Welcome!");
    EXPECT_TRUE(Shows("Log out"));
    Tap("Single");
    Wait(3);
    EXPECT_FALSE(Shows("Welcome!"));
    AwaitText("Log out");
    EXPECT_TRUE(server.Players.IsLinked(1));
}

TEST_F(OnlineTest, ASlowLinkThatFailsAfterTheOldConnectionCameBackSaysSo) {
    const ExpectedErrors expected{"Response code: 500"};
    LinkSlowlyWhileTheOldConnectionComesBack();
    server.Stage.SetFaults({.Statuses = {{"logins", 500}}});
    AwaitText("Not logged in");
    EXPECT_FALSE(Shows("Welcome!"));
    Tap("Single");
    EXPECT_TRUE(Shows("Save progress"));
    Fire(ShowWindowSignal{WindowType::SETTINGS_WINDOW});
    Do("await Close");
    EXPECT_TRUE(Shows("Save progress"));
    EXPECT_FALSE(Shows("Log out"));
    EXPECT_FALSE(server.Players.IsLinked(1));

    // A tap logs in again, and does not offer to leave the progress behind with a login that was never linked.
    Tap("Close");
    server.Stage.SetFaults({});
    Tap("SaveProgress");
    AwaitText("Welcome!");
    EXPECT_TRUE(server.Players.IsLinked(1));
}

// The game API does not know the account of a social login that the screen stopped waiting for: the login is over, a
// new account is made, and the player hears that the device keeps what it has.
TEST_F(OnlineTest, ASocialLoginThatTheGameApiTurnsDownAfterTheScreenGaveUpSaysSo) {
    AnswerASocialLoginAfterTheScreenGaveUp(404);
    Await("the new account", [] { return Service<AccountManager>().UserIdText() == "2"; });
    // The new account is linked to the social login that the device still holds, as at any login, and nothing more
    // is said of it.
    Await("the new account is linked",
          [&] { return Service<AccountManager>().UserIdText() == "2" && server.Players.IsLinked(2); });
    AwaitText("Log out");
    Wait(3);
    EXPECT_FALSE(Shows("Welcome!"));
    EXPECT_FALSE(Shows("Not logged in"));
}

// An answer without an account in it logs in to nothing.
TEST_F(OnlineTest, ASocialLoginAnsweredWithoutAnAccountAfterTheScreenGaveUpSaysSo) {
    AnswerASocialLoginAfterTheScreenGaveUp(200);
    Wait(3);
    EXPECT_FALSE(Shows("Welcome!"));
    EXPECT_EQ(Service<AccountManager>().UserIdText(), "1");
}

}  // namespace
}  // namespace pawlora
