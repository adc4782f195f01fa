/*
 * Follows an event from the signal that reports it to the places it ends up: the game's own
 * endpoint, the outside services' journal and the log. The tests fix the record's layout, the
 * share that a service gets by build type, and what happens when an event cannot be built or the
 * endpoint is down. Most fire a signal and let some time pass before reading, since records are
 * delivered in later frames; two also look at the app analytics' answer, which comes from another
 * thread.
 */
#include <thread>

#include "analytics/AnalyticsTest.h"
#include "analytics/pipeline/PawloraAnalyticsManager.h"
#include "analytics/services/OutsideSdks.h"
#include "app/config/ABTestManager.h"
#include "app/config/PawloraAppDataUtility.h"
#include "contracts/AnalyticsSignal.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"
#include "net/backend/outside/ServiceJournal.h"
#include "net/rest/AccountManager.h"
#include "net/rest/AccountModel.h"
#include "support/ExpectedErrors.h"

namespace pawlora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct PipelineTest : AnalyticsTest {
    // The category is fixed, which is why events reported this way read as "pregame/name" in
    // TakeEvents.
    void Report(const char* name, AnalyticsParams params = {}) {
        Fire(AnalyticsSignal{name, AnalyticsEventCategory::Pregame, std::move(params)});
    }

    /// The names of the events that a service was given, in one text.
    std::string EventsAt(std::string_view service) {
        std::string names;
        for (const Json& call : CallsTo(service)) {
            // Calls such as start-up steps or LevelUp carry no name and are passed over, so an
            // event sent as a dedicated call is missing from this text.
            if (call.Find("name")) names += call["name"].AsString() + " ";
        }
        return names;
    }

    // One value for each kind that a parameter can take here, down to nested counts and null. The
    // counts have "z" before "a", so that sorting them would show.
    const AnalyticsParams everyKind{
        {"t", "x"}, {"i", -1}, {"b", true}, {"m", AnalyticsCounts{{"z", 1}, {"a", 2}}}, {"n", {}}};
};

TEST_F(PipelineTest, ARecordIsTheCommonKeysAndThenTheEventsOwn) {
    Launch();
    // Changed after the launch and still expected as "Czech" below, so the language must be read
    // when the event is built, not once at the start.
    Game().Platform().Machine.SystemLanguage = "cs";
    Report("help", everyKind);
    Wait(0.1);

    const Json& record = Records.at(0);
    std::string keys;
    for (const Json::Member& member : record.Members()) keys += member.Key + " ";
    // The order matters as well as the names: the event's own keys come last, in the order given,
    // and TakeEvents depends on that to split them off.
    EXPECT_EQ(keys,
              "Game_ID Player_ID Affiliate_ID Platform_ID OS_ID OS_version Device_category Device_version Device_ID "
              "Screen_size Language_ID Device_language_ID App_version Timestamp Time_zone IP Event_category Event_name "
              "Appsflyer_ID Advertisement_ID Tests Installation_ID t i b m n ");
    // Several fragments stop in the middle of a value, such as the timestamp and the group's name,
    // because the rest varies or is of no interest here.
    for (const char* fragment :
         {R"("Player_ID":"null","Affiliate_ID":")", R"("Screen_size":"11.47347")", R"("Device_language_ID":"Czech")",
          R"("Timestamp":"17803152)", R"("IP":null,"Event_category":"pregame","Event_name":"help","Appsflyer_ID":null)",
          R"("Tests":[{"test_group":"group_)", R"("t":"x","i":-1,"b":true,"m":{"z":1,"a":2},"n":null)"}) {
        EXPECT_THAT(record.Dump(), HasSubstr(fragment));
    }
    EXPECT_EQ(record["Installation_ID"].AsString(), Service<AccountManager>().InstallationId());
}

TEST_F(PipelineTest, TestsAreMissingOnlyUntilTheyAreLoadedAndAnEmptyInstallationIdIsAText) {
    Launch();
    // Initialize is not called on this one, so it has no groups yet and the record says null,
    // where a loaded manager gives a list.
    ABTestManager unloaded(Service<engine::SecureSettings>());
    const struct {
        ABTestManager* tests;
        const char* installationId;
        const char* expected;
    } cases[]{
        {&unloaded, "", R"(null "")"},
        {&Service<ABTestManager>(), "", R"([{"test_group":"group_)"},
        {&Service<ABTestManager>(), "abc", R"([{"test_group":"group_)"},
    };
    // This is the running game's own account, altered for each case, so its id is saved here and
    // put back at the end.
    AccountModel& account = Service<AccountModel>();
    const std::string installationId = account.LocalInfo.InstallationId;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.expected);
        account.LocalInfo.InstallationId = each.installationId;
        const PawloraAnalyticsManager manager({}, Service<engine::SignalBus>(), *each.tests,
                                              Service<PawloraAppDataUtility>(), account, Service<engine::Device>(),
                                              Service<AttributionSdk>());
        const Json record = manager.PrepareAnalyticsEvent("game", "help").ToJson();
        EXPECT_THAT(record["Tests"].Dump() + " " + record["Installation_ID"].Dump(), HasSubstr(each.expected));
        // The fragment above may match anywhere in the joined text; this pins the id to a quoted
        // text, so an empty one gives "" and not null.
        EXPECT_THAT(record["Installation_ID"].Dump(), testing::EndsWith(fmt::format("\"{}\"", each.installationId)));
    }
    account.LocalInfo.InstallationId = installationId;
}

TEST_F(PipelineTest, TheDesktopAppAnalyticsAnswersOnAThreadOfItsOwnAndHasAnsweredByTheNextFrame) {
    Launch("production");
    EXPECT_EQ(CallsTo("attribution").back()["call"].AsString(), "UpdateUninstallToken");

    // Read only once the next frame has ended the check, which orders it after the write.
    std::optional<std::thread::id> answeredOn;
    Service<AppAnalyticsSdk>().CheckAndFixDependencies(
        [&answeredOn](DependencyStatus) { answeredOn = std::this_thread::get_id(); });
    Game().Step(1);
    ASSERT_TRUE(answeredOn);
    EXPECT_NE(*answeredOn, std::this_thread::get_id());
}

// Runs two complete games from the same options and compares their journals. The answer of the app
// analytics arrives from another thread, so taking it in whenever it came would let the order of
// the calls differ from run to run.
TEST_F(PipelineTest, TheSameRunGivesTheSameJournalEvenForEventsSentAsTheAppAnalyticsAnswers) {
    Options.Game.Settings.Set("BuildType", "production");
    auto journalOfARun = [this] {
        drive::Driver game(Options);
        Lifetime lifetime;
        int frame = 0;
        // An event before each of the first frames, and one in each: the answer is taken in among them.
        auto report = [&game, &frame](std::string_view when) {
            game.GetWorld().ProjectScope().Resolve<SignalBus>().Fire(
                AnalyticsSignal{fmt::format("{}-{}", when, frame), AnalyticsEventCategory::Game, {}});
        };
        game.Stepping.Subscribe(lifetime, [&] { report("before"); });
        game.GetWorld().On(Stage::Input).Subscribe(lifetime, [&] { report("in"); });
        // The counter goes up after the step, so the signals of the first frame are before-0 and
        // in-0. Both precede the point where the answer is taken in, and before-1 is the first
        // event the service logs.
        for (; frame < 4; ++frame) game.Step();
        return game.Platform().Files->Read(ServiceJournal::FileName).value_or("");
    };
    const std::string journal = journalOfARun();
    std::string atAppAnalytics;
    for (std::string_view line : Split(journal, '\n')) {
        const std::optional<Json> call = Json::TryParse(line);
        if (call && (*call)["service"].AsString() == "app-analytics")
            atAppAnalytics +=
                (*call)["call"].AsString() + " " + (call->Find("name") ? (*call)["name"].AsString() + " " : "");
    }
    // Taken in at the network stage of the first frame, after the input stage.
    EXPECT_THAT(atAppAnalytics, testing::StartsWith("CheckAndFixDependencies SetAnalyticsCollectionEnabled LogEvent "
                                                    "before-1 LogEvent in-1 "));
    EXPECT_EQ(journalOfARun(), journal);
}

// The endpoint gets none of d7, fb_ad_view and af_ad_view. The social and attribution services
// leave out help and the ad view that bears the other's prefix, and the app analytics get all six.
TEST_F(PipelineTest, InProductionEachServiceGetsItsOwnShare) {
    Launch("production");
    for (const char* name : {"help", "d7", "fb_ad_view", "af_ad_view", "island_unlocked"}) Report(name, everyKind);
    Report("level_up", {{"Level", 12}});

    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("help"), HasSubstr("island_unlocked"), HasSubstr("level_up")));
    EXPECT_EQ(EventsAt("social"), "d7 fb_ad_view island_unlocked level_up ");
    EXPECT_EQ(EventsAt("attribution"), "d7 af_ad_view island_unlocked level_up ");
    EXPECT_EQ(EventsAt("app-analytics"), "help d7 fb_ad_view af_ad_view island_unlocked level_up ");
    // The level_up event is missing by name because this service receives it as a LevelUp call
    // with the bare level, 12, checked below.
    EXPECT_EQ(EventsAt("second-analytics"), "help d7 fb_ad_view af_ad_view island_unlocked ");

    const std::vector<Json> calls = CallsTo("second-analytics");
    EXPECT_EQ(calls.back().Dump(), R"({"service":"second-analytics","call":"LevelUp","value":12})");
    // The call before the last is island_unlocked. Its parameters are flattened to texts: true
    // becomes "True", the counts become JSON inside a text and null becomes empty. The
    // installation id is masked in the journal.
    EXPECT_THAT(calls[calls.size() - 2]["parameters"].Dump(),
                AllOf(testing::StartsWith(R"({"Tests":"[{\"test_group\")"),
                      testing::EndsWith(
                          R"("Installation_ID":"***","t":"x","i":"-1","b":"True","m":"{\"z\":1,\"a\":2}","n":""})")));
}

TEST_F(PipelineTest, AReleaseBuildLogsEventsWithoutTheCredentialAndStartsNoAnalyticsService) {
    Launch("release");
    std::string log;
    // Tapped after the launch, so the log holds just the lines written from here on.
    const Log::Tap tap([&log](Log::Level, std::string_view line) { log += line; });
    Report("help");
    EXPECT_THAT(log,
                AllOf(HasSubstr(R"("Event_name":"help")"), Not(HasSubstr(Service<AccountManager>().InstallationId()))));
    // A release build still feeds the game's own endpoint, although the services listed below stay
    // untouched.
    EXPECT_EQ(TakeEvents().size(), 1u);
    for (const char* service : {"attribution", "app-analytics", "second-analytics", "third-analytics"}) {
        EXPECT_THAT(CallsTo(service), IsEmpty());
    }
    EXPECT_EQ(CallsTo("ads").at(2)["call"].AsString(), "ValidateIntegration");
}

TEST_F(PipelineTest, AnEventThatCannotBeBuiltCostsOnlyItself) {
    // Must stand before the failing report, since an error line that was not announced fails the
    // test.
    const ExpectedErrors expected{"\"pause\" is lost"};
    Launch();
    // Game_ID is already one of the common keys, and the clash makes the record impossible to
    // build. The help event after it must still get through.
    Report("pause", {{"Game_ID", 1}});
    Report("help");
    EXPECT_THAT(TakeEvents(), ElementsAre("pregame/help {}"));
}

TEST_F(PipelineTest, AnAccountWhoseIdIsNotANumberReportsWithoutAPlayerId) {
    Launch();
    // With an id that does not parse as a number, Player_ID is the text "null", the same as for a
    // player without an account.
    Service<AccountModel>().Account.User = User{.UserId = "x42"};
    Report("help");
    Wait(0.1);
    EXPECT_THAT(Records.at(0).Dump(), HasSubstr(R"("Player_ID":"null")"));
}

TEST_F(PipelineTest, EventsFromAnOfflineRunArriveOnceAndInOrderAfterARestart) {
    IsEndpointUp = false;
    Launch();
    Report("a");
    Report("b");
    // Long enough for sending to be tried and to fail while the endpoint is down, so a and b have
    // to outlast the restart in storage.
    Wait(25);
    Game().Restart(false);
    IsEndpointUp = true;
    Report("c");
    Wait(25);
    // A second restart after delivery would send again whatever had not been struck off, and the
    // list below would then hold duplicates.
    Game().Restart();
    Wait(25);
    EXPECT_THAT(TakeEvents(), ElementsAre("pregame/a {}", "pregame/b {}", "pregame/c {}"));
}

}  // namespace
}  // namespace pawlora
