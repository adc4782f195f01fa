#include <gmock/gmock.h>

#include "contracts/RewardSignals.h"
#include "contracts/TopBarSignals.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/http/HeadlessHttp.h"
#include "net/Installation.h"
#include "net/backend/BackendManager.h"
#include "net/rest/AccountManager.h"
#include "state/Gamestate.h"
#include "state/PlayerPets.h"
#include "state/sync/GamestateManager.h"
#include "support/ExpectedErrors.h"

namespace pawlora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// A game server whose every move the test makes.
struct ScriptedConnection : IConnection {
    bool Ready() const override { return IsReady; }
    void SetupConnection(int, const GameServer&) override {}
    void CloseConnection() override { IsReady = false; }
    void SendMessage(std::string_view message, std::string_view body) override {
        Sent.push_back(fmt::format("{} {}", message.substr(message.find('/') + 1), body));
    }

    void SetReady(bool isReady) {
        IsReady = isReady;
        ConnectionStatusChanged.Invoke({.Ready = isReady});
    }
    void Reply(std::string_view message, std::string body) { MessageReceived.Invoke({std::string(message), body}); }
    std::vector<std::string> TakeSent() { return std::exchange(Sent, {}); }

    bool IsReady = false;
    std::vector<std::string> Sent;
};

struct SynchronisationTest : testing::Test {
    void Start() { device.Start(&server); }

    /// As user 17, with the opening exchange out of the way.
    void StartConnected() {
        Start();
        LogIn("17");
        server.SetReady(true);
        server.Sent.clear();
    }

    void LogIn(const std::string& userId) {
        Service<AccountModel>().Account.User = User{.UserId = userId};
        Service<GamestateManager>().SetUserId(userId);
    }

    void ReplyWithCoins(int requestId, std::string_view coins,
                        std::string_view message = LogicMessage::UpdateGamestate) {
        server.Reply(message, fmt::format(R"({{"RequestId":{},"Gamestate":{{"PlayerResources":{{"Coins":{}}}}}}})",
                                          requestId, coins));
    }

    /// What was sent of the gamestate since last asked.
    std::vector<std::string> TakeGamestateMessages() {
        std::vector<std::string> sent = server.TakeSent();
        std::erase_if(sent, [](const std::string& each) { return each.find("Gamestate ") == std::string::npos; });
        return sent;
    }

    ReactiveInt& Coins() { return Service<PlayerResources>().Coins; }
    int StoredCoins() { return Json::Parse(device.Stored("Gamestate"))["PlayerResources"].Get<int>("Coins"); }

    HeadlessHttp web;
    ScriptedConnection server;
    Installation device{web};
    Lifetime listener;
};

TEST_F(SynchronisationTest, EachChangeIsSentAtOnceAndStoredAfterFiveQuietSeconds) {
    StartConnected();
    Time::SetScale(0);
    Coins().Set(1);
    device.RunSeconds(3);
    Coins().Set(2);
    EXPECT_THAT(server.Sent, ElementsAre(StartsWith(R"(UpdateGamestate {"RequestId":1,"Gamestate":{"PlayerName")"),
                                         AllOf(HasSubstr(R"("RequestId":2)"), HasSubstr(R"("Coins":2)"))));
    device.RunSeconds(4.9f);
    EXPECT_EQ(StoredCoins(), 0);
    device.RunSeconds(0.2f);
    EXPECT_EQ(StoredCoins(), 2);
}

TEST_F(SynchronisationTest, APauseStoresTheLastChangeAtOnce) {
    Start();
    Coins().Set(3);
    device.RunSeconds(1);
    EXPECT_EQ(StoredCoins(), 0);
    // A paused game may be killed without a word: the five quiet seconds are not waited for.
    World::Current().Paused.Invoke(true);
    EXPECT_EQ(StoredCoins(), 3);
}

TEST_F(SynchronisationTest, QuittingGrantsPendingRewardsBeforeItSaves) {
    Start();
    Service<SignalBus>().Subscribe<GrantPendingRewardsSignal>(listener, [this] { Coins().Set(30); });
    device.Quit();
    Start();
    EXPECT_EQ(Coins().Value(), 30);
}

TEST_F(SynchronisationTest, AChangeFromBeforeTheLoginIsUploadedUnderTheAccountsId) {
    Start();
    Coins().Set(5);
    LogIn("17");
    server.SetReady(true);
    EXPECT_THAT(server.Sent.at(0), AllOf(StartsWith("UpdateGamestate"), HasSubstr(R"("UserID":"17")")));
}

TEST_F(SynchronisationTest, AnotherUsersGamestateIsFetchedNotOverwrittenAndTheSaveSurvivesTheWait) {
    StartConnected();
    server.SetReady(false);
    Coins().Set(5);
    Service<AccountModel>().Account.User->UserId = "23";
    server.SetReady(true);
    EXPECT_EQ(server.Sent.at(0), R"(GetGamestate {"RequestId":0})");
    device.RunSeconds(6);
    EXPECT_EQ(StoredCoins(), 5);

    server.Reply(LogicMessage::GetGamestate, R"({"RequestId":0,"Gamestate":{"UserID":"23"}})");
    device.Quit();
    EXPECT_THAT(device.Stored("Gamestate"), HasSubstr(R"("UserID":"23")"));
}

/// A login that went over to another account waits for that account's copy, but not for ever on one that cannot be read
/// or that the server does not give: no better one is coming on that connection. Nothing of ours reaches the account
/// before its copy is in.
TEST_F(SynchronisationTest, AWaitForAnotherAccountsCopyEndsOnlyWithTheCopyOrItsRefusal) {
    const ExpectedErrors expected{"Cannot read"};
    StartConnected();
    std::vector<std::string> ends;
    GamestateManager& manager = Service<GamestateManager>();
    manager.ServerCopyTakenIn.Subscribe(listener,
                                        [&](bool isAnother) { ends.emplace_back(isAnother ? "in" : "ours"); });
    manager.ServerCopyRefused.Subscribe(listener, [&] { ends.emplace_back("refused"); });
    Service<AccountModel>().Account.User->UserId = "23";
    for (const char* reply : {"<html>", R"({"RequestId":0,"Gamestate":{"PlayerResources":{"Coins":"many"}}})",
                              R"({"Status":false,"ErrorMessage":"busy","RequestId":0})"}) {
        SCOPED_TRACE(reply);
        server.SetReady(false);
        server.SetReady(true);
        Coins().Set(Coins().Value() + 1);
        EXPECT_THAT(TakeGamestateMessages(), ElementsAre(R"(GetGamestate {"RequestId":0})"));
        server.Reply(LogicMessage::GetGamestate, reply);
        EXPECT_THAT(ends, ElementsAre("refused"));
        ends.clear();
    }
    server.SetReady(false);
    server.SetReady(true);
    // The reply to an upload made on the connection of the account left behind.
    ReplyWithCoins(5, "77");
    EXPECT_THAT(ends, IsEmpty());
    EXPECT_NE(Coins().Value(), 77);
    server.Reply(LogicMessage::GetGamestate,
                 R"({"RequestId":0,"Gamestate":{"UserID":"23","PlayerResources":{"Coins":9}}})");
    EXPECT_THAT(ends, ElementsAre("in"));
    Coins().Set(10);
    EXPECT_THAT(TakeGamestateMessages(), ElementsAre(StartsWith("GetGamestate"),
                                                     AllOf(StartsWith("UpdateGamestate"), HasSubstr(R"("UserID":"23")"),
                                                           HasSubstr(R"("Coins":10)"))));
}

/// The copy that a move to another account waits for is that account's, whatever it says of itself: the device takes
/// the account's id, later uploads carry it, and the wait ends once, in this run and the next.
TEST_F(SynchronisationTest, AnAwaitedCopyIsTheAccountsWhicheverUserItNames) {
    for (const std::string named : {R"("UserID":"99",)", "", R"("UserID":"77",)"}) {
        SCOPED_TRACE(named);
        StartConnected();
        int ends = 0;
        Service<GamestateManager>().ServerCopyTakenIn.Subscribe(listener, [&](bool) { ++ends; });
        std::vector<std::string> warnings;
        const Log::Tap tap([&](Log::Level level, std::string_view line) {
            if (level >= Log::Level::Warning) warnings.emplace_back(line);
        });
        Service<AccountModel>().Account.User->UserId = "77";
        server.SetReady(false);
        server.SetReady(true);
        server.Reply(LogicMessage::GetGamestate,
                     fmt::format(R"({{"RequestId":0,"Gamestate":{{{}"PlayerResources":{{"Coins":9}}}}}})", named));
        EXPECT_EQ(Service<Gamestate>().UserID, "77");
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(warnings.size(), named.find("77") == std::string::npos ? 1u : 0u);
        Coins().Set(10);
        EXPECT_THAT(
            TakeGamestateMessages(),
            ElementsAre(StartsWith("GetGamestate"), AllOf(StartsWith("UpdateGamestate"), HasSubstr(R"("UserID":"77")"),
                                                          HasSubstr(R"("Coins":10)"))));
        device.Quit();

        // A social login, as the move's, leaves the device's id as it is.
        Start();
        Service<AccountModel>().Account.User = User{.UserId = "77"};
        server.SetReady(true);
        Coins().Set(11);
        EXPECT_THAT(TakeGamestateMessages(), ElementsAre(StartsWith("UpdateGamestate")));
        EXPECT_EQ(ends, 1);
        device.Quit();
    }
}

/// The reply to an upload is the account's copy too: one that names another user, or none, leaves the device the
/// account's, so that the next connection neither takes its own progress for another's nor uploads it without an owner.
TEST_F(SynchronisationTest, AnUploadsReplyThatNamesAnotherUserLeavesTheDeviceTheAccounts) {
    for (const std::string named : {R"("UserID":"99",)", R"("UserID":"",)"}) {
        SCOPED_TRACE(named);
        StartConnected();
        Coins().Set(5);
        server.Reply(LogicMessage::UpdateGamestate,
                     fmt::format(R"({{"RequestId":1,"Gamestate":{{{}"PlayerResources":{{"Coins":5}}}}}})", named));
        EXPECT_EQ(Service<Gamestate>().UserID, "17");
        server.TakeSent();
        server.SetReady(false);
        server.SetReady(true);
        Coins().Set(6);
        const std::vector<std::string> sent = TakeGamestateMessages();
        EXPECT_THAT(sent, testing::Each(AllOf(StartsWith("UpdateGamestate"), HasSubstr(R"("UserID":"17")"))));
        EXPECT_THAT(sent, testing::Contains(HasSubstr(R"("Coins":6)")));
        device.Quit();
    }
}

/// The game can end while the copy is on its way; the next run, which may log in by installation id, keeps our
/// progress off the account until the copy is in.
TEST_F(SynchronisationTest, AWaitForAnotherAccountsCopyOutlastsTheRun) {
    StartConnected();
    Service<AccountModel>().Account.User->UserId = "23";
    server.SetReady(false);
    server.SetReady(true);
    Coins().Set(5);
    device.Quit();
    server.Sent.clear();

    Start();
    LogIn("23");
    EXPECT_EQ(Service<Gamestate>().UserID, "17");
    server.SetReady(true);
    Coins().Set(6);
    EXPECT_THAT(TakeGamestateMessages(), ElementsAre(R"(GetGamestate {"RequestId":0})"));
    server.Reply(LogicMessage::GetGamestate,
                 R"({"RequestId":0,"Gamestate":{"UserID":"23","PlayerResources":{"Coins":40}}})");
    EXPECT_EQ(Coins().Value(), 40);
    EXPECT_EQ(StoredCoins(), 40);
}

/// A use dated ahead of the clock (the clock was put back, or another device's runs ahead) is taken as made now when
/// the gamestate is read or merged, and that is saved and uploaded as any change: after a restart the wait goes on.
TEST_F(SynchronisationTest, AUseDatedAheadOfTheClockIsTakenAsMadeNowOnceAndKept) {
    const auto ahead = [] { return fmt::format(R"("{}Z")", (Time::UtcNow() + TimeSpan::FromHours(72)).ToIso()); };
    const auto pet = [](const std::string& date) {
        return fmt::format(
            R"({{"PetId":0,"Level":1,"PowerUpsUsageDates":[{},"0001-01-01T00:00:00","0001-01-01T00:00:00"]}})", date);
    };
    const auto firstUse = [] { return Service<PlayerPets>().GetPetById(0)->PowerUpsUsageDates[0]; };
    device.Store("Gamestate", fmt::format(R"({{"UserID":"17","PlayerPets":{{"OwnedPets":[{}]}}}})", pet(ahead())));
    Start();
    const DateTime loaded = firstUse();
    EXPECT_LE(loaded, Time::UtcNow());
    LogIn("17");
    server.SetReady(true);
    EXPECT_THAT(TakeGamestateMessages(), ElementsAre(HasSubstr(loaded.ToIso() + "Z")));
    device.RunSeconds(2);
    device.Quit();

    Start();
    EXPECT_EQ(firstUse(), loaded);
    LogIn("17");
    server.SetReady(true);
    server.Sent.clear();
    server.Reply(LogicMessage::UpdateGamestate,
                 fmt::format(R"({{"RequestId":0,"Gamestate":{{"PlayerPets":{{"OwnedPets":[{}]}}}}}})", pet(ahead())));
    EXPECT_LE(firstUse(), Time::UtcNow());
    EXPECT_THAT(TakeGamestateMessages(), ElementsAre(HasSubstr(firstUse().ToIso() + "Z")));
}

TEST_F(SynchronisationTest, OnlyAReplyToTheLatestUploadCountsAndItIsNotSentBack) {
    StartConnected();
    int refreshes = 0;
    Service<SignalBus>().Subscribe<UpdateCountersSignal>(listener, [&] { ++refreshes; });
    Service<Gamestate>().ShouldUpdateCounters = false;
    Coins().Set(1);
    Coins().Set(2);
    server.Sent.clear();

    ReplyWithCoins(1, "1");
    EXPECT_EQ(Coins().Value(), 2);
    ReplyWithCoins(2, "20");
    EXPECT_EQ(Coins().Value(), 20);
    EXPECT_EQ(refreshes, 0);
    ReplyWithCoins(3, "30");
    EXPECT_EQ(refreshes, 1);
    EXPECT_THAT(server.Sent, IsEmpty());
}

TEST_F(SynchronisationTest, UploadsGoOnAfterRepliesThatCannotBeRead) {
    const ExpectedErrors expected{"Cannot read application/UpdateGamestate", "Unknown message"};
    StartConnected();
    ReplyWithCoins(0, "\"many\"");
    server.Reply(LogicMessage::UpdateGamestate, R"({"Gamestate":null})");
    server.Reply(LogicMessage::UpdateGamestate, "<html>");
    server.Reply("application/Surprise", "{}");
    Coins().Set(1);
    EXPECT_THAT(server.Sent, ElementsAre(StartsWith("UpdateGamestate")));
}

TEST_F(SynchronisationTest, VersionAndConfigurationAreAskedForOnceARun) {
    Start();
    server.SetReady(true);
    EXPECT_THAT(server.TakeSent(), ElementsAre(testing::MatchesRegex(
                                       R"(ClientVersion \{"Version":"[0-9.]+","Platform":"Linux","RequestId":1\})")));
    server.Reply(LogicMessage::ClientVersion, R"({"Status":true,"RequestId":1,"Response":{"updateRequired":true}})");
    EXPECT_THAT(server.Sent, IsEmpty());

    server.SetReady(true);
    EXPECT_THAT(server.TakeSent(), ElementsAre(R"(GetConfig {"RequestId":2})"));
    server.Reply(LogicMessage::GetConfig, R"({"Status":false,"RequestId":2})");
    server.SetReady(true);
    EXPECT_THAT(server.Sent, IsEmpty());

    // The empty reply has not replaced the stored configuration.
    device.Quit();
    EXPECT_GT(Json::Parse(device.Stored("GameConfig")).Get<int>("Version"), 0);
}

TEST_F(SynchronisationTest, StoredTextsThatCannotBeReadAreKeptAsideAndTheGameStarts) {
    const ExpectedErrors expected{"\"Gamestate\"", "\"User\"", "\"LocalInfo\""};
    const std::string damaged = R"({"PlayerResources":{"Coins":5,"Gems":"x"}})";
    device.Store("Gamestate", damaged);
    device.Store("User", "{");
    device.Store("LocalInfo", "[1]");
    Start();
    EXPECT_EQ(Coins().Value(), 0);
    EXPECT_EQ(Service<AccountManager>().InstallationId().size(), 36u);
    device.Quit();
    EXPECT_EQ(device.Stored("Gamestate.damaged"), damaged);
    EXPECT_EQ(device.Stored("User.damaged"), "{");
}

TEST_F(SynchronisationTest, ALostSaveIsFetchedFromTheServerBeforeAnythingIsUploaded) {
    const ExpectedErrors expected{"\"Gamestate\""};
    device.Store("Gamestate", "{");
    Start();
    Coins().Set(1);
    device.Quit();

    Start();
    LogIn("17");
    server.SetReady(true);
    Coins().Set(2);
    EXPECT_THAT(server.TakeSent(), ElementsAre(R"(GetGamestate {"RequestId":0})", StartsWith("ClientVersion")));
    ReplyWithCoins(0, "500", LogicMessage::GetGamestate);
    EXPECT_EQ(StoredCoins(), 500);
    Coins().Set(501);
    EXPECT_THAT(server.Sent, ElementsAre(HasSubstr(R"("Coins":501)")));
}

}  // namespace
}  // namespace pawlora
