/*
 * Gathers what the notification kinds ask for from the game configuration, the localised texts and
 * the player's pets. Initialize copies two hours into public fields, which can then be changed at
 * run time. The other configuration checks read the current configuration at each call, so they
 * follow a later change while the two copies do not.
 */
#include "analytics/notifications/NotificationOSModel.h"

#include "app/config/GameConfigModel.h"
#include "app/localisation/LocalizationManager.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/PlayerPets.h"

namespace pawlora {
namespace {

// An absent configuration gives a default block, so callers need no null check.
OSNotificationConfig BlockOf(const GameConfigModel& model) {
    const std::shared_ptr<GameConfig>& config = model.GameConfigProperty.Value();
    return config ? config->OSNotificationsConfig : OSNotificationConfig{};
}

}  // namespace

void NotificationOSModel::Initialize() {
    PeakHour = BlockOf(_config).PeakHour;
    HourBetweenNotification = BlockOf(_config).HourBetweenNotification;
}

bool NotificationOSModel::IsConfigured() const {
    // A block equal to the default counts as none, whether the configuration is absent or merely
    // leaves everything at its defaults.
    return BlockOf(_config) != OSNotificationConfig{};
}

bool NotificationOSModel::CanSendOnThatHour(int hour) const {
    const OSNotificationConfig block = BlockOf(_config);
    // Both bounds are excluded: with 8 and 22, the hours 9 to 21 pass.
    return block.DoNotSendBefore < hour && hour < block.DoNotSendAfter;
}

std::string NotificationOSModel::GetNotificationTitle(NotificationType type) const {
    return LocalizationManager::GetText(type == NotificationType::PeakHour ? "IDS_OS_NOTIFICATION_PEAK_HOUR_TITLE"
                                                                           : "IDS_OS_NOTIFICATION_POWERUP_TITLE");
}

std::string NotificationOSModel::GetNotificationMessage(NotificationType type,
                                                        const std::vector<std::string>& parameters) const {
    return LocalizationManager::GetText(type == NotificationType::PeakHour ? "IDS_OS_NOTIFICATION_PEAK_HOUR_MESSAGE"
                                                                           : "IDS_OS_NOTIFICATION_POWERUP_MESSAGE",
                                        parameters);
}

std::vector<OwnedPetData*> NotificationOSModel::GetAllOwnPets() const {
    return _pets.GetAllOwnedPets();
}

std::vector<TimeSpan> NotificationOSModel::GetPowerUpCooldownTimes(int petId) const {
    std::vector<TimeSpan> times = _petCollection.GetAllRemainingTimeForPowerUpToRestore(petId);
    // Takes the absolute value, so a span of -30 minutes becomes 30 minutes and can serve as a
    // delay.
    for (TimeSpan& time : times) time = std::max(time, -time);
    return times;
}

int NotificationOSModel::GetPetStage(int petId) const {
    return _petCollection.GetPetEvolutionStage(petId);
}

PetType NotificationOSModel::GetPetType(int petId) const {
    const PetDefinition* definition = _petCollection.GetPetDefinition(petId);
    // A pet without a definition still gets a type, so the icon name can be built.
    return definition ? definition->Type : PetType::Enigmatic;
}

}  // namespace pawlora
