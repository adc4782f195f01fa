/*
 * Builds the notifications to schedule when the player leaves: one for the peak hour, and
 * candidates for the cooling power-ups of the pets owned. Delays go through the model's DelayFor,
 * which replaces them in a test run. The power-up candidates of all pets are collected first, then
 * sorted by delay and thinned, as the thinning needs the soonest first.
 */
#include "analytics/notifications/Notifications.h"

#include "analytics/collectors/CommonParams.h"
#include "analytics/notifications/NotificationOSModel.h"
#include "app/localisation/LocalizationManager.h"
#include "pets/rules/PetDefinition.h"
#include "state/OwnedPetData.h"

namespace pawlora {

using NotificationType = NotificationOSModel::NotificationType;

std::vector<NotificationOSData> PeakHourNotification::CreateNotificationsOSData() const {
    TimeSpan delay = TimeSpan::FromHours(_model.PeakHour) - Time::LocalNow().TimeOfDay();
    // A peak hour already past today moves to tomorrow: with 18 at 20:30 the difference is -2.5
    // hours, which becomes 21.5. At exactly 18:00 the delay stays zero.
    if (delay < TimeSpan{}) delay = delay + TimeSpan::FromDays(1);
    return {{.Delay = _model.DelayFor(delay),
             .Title = _model.GetNotificationTitle(NotificationType::PeakHour),
             .Message = _model.GetNotificationMessage(NotificationType::PeakHour)}};
}

std::vector<NotificationOSData> PowerUpNotification::CreateNotificationsOSData() const {
    std::vector<NotificationOSData> all;
    for (const OwnedPetData* pet : _model.GetAllOwnPets()) {
        for (TimeSpan cooldown : _model.GetPowerUpCooldownTimes(pet->PetId)) all.push_back(CreateFor(*pet, cooldown));
    }
    std::ranges::stable_sort(all, {}, &NotificationOSData::Delay);
    // In a test run all delays are equal, so the spacing rule could drop everything after the
    // first; the thinning is therefore skipped.
    return _model.TestNotification ? all : RemoveNotifications(std::move(all));
}

NotificationOSData PowerUpNotification::CreateFor(const OwnedPetData& pet, TimeSpan cooldown) const {
    // The name is a key until the player has confirmed one.
    const std::string name = LocalizationManager::TextOf(pet.Name.Value());
    const std::string type = LowerCaseName(_model.GetPetType(pet.PetId));
    // A pet at stage 0 gets the icon whose name ends in 1. Id is left out, so each notification
    // draws its own.
    return {.Delay = _model.DelayFor(cooldown),
            .Title = _model.GetNotificationTitle(NotificationType::PowerUp),
            .Message = _model.GetNotificationMessage(NotificationType::PowerUp, {name}),
            .LargeIcon = fmt::format("pet_{}{}", type, _model.GetPetStage(pet.PetId) + 1)};
}

// The measure is the sum of the delays kept so far, not the last of them, so each one kept makes the next less likely.
std::vector<NotificationOSData> PowerUpNotification::RemoveNotifications(
    std::vector<NotificationOSData> candidates) const {
    const TimeSpan gap = TimeSpan::FromHours(_model.HourBetweenNotification);
    std::vector<NotificationOSData> kept;
    TimeSpan total;
    for (NotificationOSData& candidate : candidates) {
        const bool isAllowedHour = _model.CanSendOnThatHour((Time::LocalNow() + total + gap).Split().Hour);
        // A zero total lets the first one through without a gap. With a gap of 2 hours and every
        // hour allowed, delays of 1, 4, 6 and 8 hours keep 1, 4 and 8: 1 + 2 < 4 holds and brings
        // the total to 5, then 5 + 2 < 6 fails and 5 + 2 < 8 holds.
        const bool isSpaced = total == TimeSpan{} || total + gap < candidate.Delay;
        if (!isAllowedHour || !isSpaced) continue;
        total = total + candidate.Delay;
        kept.push_back(std::move(candidate));
    }
    return kept;
}

}  // namespace pawlora
