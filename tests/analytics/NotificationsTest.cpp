/*
 * Checks when local notifications are due, which are dropped, and what the device shows once the
 * game is in the background. The first two tests ask the notification classes for their data
 * directly at a chosen clock time; the others send the whole game away and move the clock. The
 * fixture's constructor launches the game and then sets quiet hours, a peak hour of 19 and a
 * spacing of two hours, which the cases below rely on.
 */
#include "analytics/AnalyticsTest.h"
#include "analytics/notifications/NotificationOSController.h"
#include "app/config/GameConfigModel.h"
#include "state/PlayerPets.h"

namespace pawlora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct NotificationsTest : AnalyticsTest {
    NotificationsTest() {
        Launch();
        Config() = {.DoNotSendAfter = 22, .DoNotSendBefore = 8};
        Service<NotificationOSController>().SetPeakHour(19);
        Service<NotificationOSController>().SetHourBetweenNotification(2);
    }

    // Returns a reference into the live model, so assigning to it reconfigures the running game.
    static OSNotificationConfig& Config() { return Service<GameConfigModel>().GameConfig().OSNotificationsConfig; }
    void SetTime(int hour, int minute = 0) {
        Game().Platform().Machine.Clock = DateTime::From({2026, 6, 1, hour, minute});
    }
    const std::vector<SystemNotification>& Shown() { return Game().Platform().Notifications.Shown; }

    // Moving the clock shows nothing by itself; the short wait runs the frames in which due
    // notifications appear.
    void Skip(int hours) {
        Do("clock {}", hours * 3600);
        Wait(0.1);
    }
};

// At 18:30 the peak hour is 30 minutes off and at 19:00 it is due at once. At 19:30 it has passed,
// so it falls on the next day, 1410 minutes later.
TEST_F(NotificationsTest, ThePeakHourIsTheNextTimeThatItStrikes) {
    for (const auto [hour, minute, delay] : {std::array{18, 30, 30}, {19, 0, 0}, {19, 30, 23 * 60 + 30}}) {
        SetTime(hour, minute);
        const PeakHourNotification peakHour(Service<NotificationOSModel>());
        EXPECT_EQ(peakHour.CreateNotificationsOSData().at(0).Delay, TimeSpan::FromMinutes(delay));
    }
}

TEST_F(NotificationsTest, PowerUpsAreThinnedOutByTheSumOfThoseKeptAndByTheHourOfDay) {
    const struct {
        int Hour;
        std::vector<int> Delays;
        // At 9 o'clock, 7 is dropped although it is three hours after 4, because the kept delays 1
        // and 4 sum to 5 and 7 is just two beyond that. A gap of exactly two is too small, as 3
        // after 1 shows. By the clock, 7:00 is too early and 8:00 is allowed, while 23:00 is too
        // late.
        std::vector<int> Kept;
    } cases[] = {{9, {1, 4, 7}, {1, 4}}, {9, {1, 3}, {1}}, {19, {1, 4}, {1}},
                 {20, {1}, {}},          {6, {1}, {}},     {7, {1}, {1}}};
    for (const auto& [hour, delays, expected] : cases) {
        SetTime(hour);
        std::vector<NotificationOSData> candidates;
        for (int delay : delays) candidates.push_back({.Delay = TimeSpan::FromHours(delay)});
        std::vector<int> kept;
        for (const auto& data : PowerUpNotification(Service<NotificationOSModel>()).RemoveNotifications(candidates)) {
            kept.push_back(data.Delay.Hours());
        }
        EXPECT_EQ(kept, expected) << "at " << hour;
    }
}

TEST_F(NotificationsTest, TheyAreShownWhileThePlayerIsAwayAndCancelledOnReturn) {
    // The pet's name looks like a placeholder, a tag and a format code; it must reach the message
    // unchanged.
    Service<PlayerPets>().AddOwnedPet(std::make_unique<OwnedPetData>(0, "{0}<b>%s", 0, false, 1)).MarkPowerUpUsage(0);
    Do("background");
    EXPECT_EQ(CallsTo("notifications").back()["largeIcon"].AsString(), "pet_fox1");
    Wait(1);
    EXPECT_THAT(Shown(), IsEmpty());
    Skip(6);
    EXPECT_THAT(Shown(), ElementsAre(testing::Field(&SystemNotification::Message, HasSubstr("{0}<b>%s "))));

    Do("foreground");
    Do("background");
    Skip(2);
    // One from the first absence plus the peak hour. A schedule that survived the return would
    // show the peak hour twice and make three.
    EXPECT_EQ(Shown().size(), 2u) << "the peak hour, once";
}

TEST_F(NotificationsTest, AConfigurationWithoutTheirBlockSchedulesNothing) {
    Config() = {};
    Do("background");
    // Two days take in the peak hour twice, so a schedule made in spite of the empty block would
    // show.
    Skip(48);
    EXPECT_THAT(Shown(), IsEmpty());
}

}  // namespace
}  // namespace pawlora
