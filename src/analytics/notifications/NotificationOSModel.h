#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Scope.h"

namespace pawlora {

class GameConfigModel;
class OwnedPetData;
class PetCollectionUtility;
class PlayerPets;
enum class PetType;

/// What the kinds of notification need to know.
class NotificationOSModel final : public engine::IInitializable {
public:
    enum class NotificationType { PowerUp, PeakHour };

    static constexpr engine::TimeSpan DebugSendTimeSpan = engine::TimeSpan::FromSeconds(10);

    NotificationOSModel(PlayerPets& pets, PetCollectionUtility& petCollection, GameConfigModel& config)
        : _pets(pets), _petCollection(petCollection), _config(config) {}

    void Initialize() override;

    /// False when the game's configuration says nothing about notifications.
    bool IsConfigured() const;
    bool CanSendOnThatHour(int hour) const;
    engine::TimeSpan DelayFor(engine::TimeSpan wanted) const { return TestNotification ? DebugSendTimeSpan : wanted; }

    std::string GetNotificationTitle(NotificationType type) const;
    std::string GetNotificationMessage(NotificationType type, const std::vector<std::string>& parameters = {}) const;

    std::vector<OwnedPetData*> GetAllOwnPets() const;
    /// How long each of the pet's power-ups that is cooling down still takes.
    std::vector<engine::TimeSpan> GetPowerUpCooldownTimes(int petId) const;
    int GetPetStage(int petId) const;
    PetType GetPetType(int petId) const;

    // The debug tools change these.
    bool TestNotification = false;  ///< Everything is sent, after the debug delay.
    int PeakHour = 0;
    int HourBetweenNotification = 0;

private:
    PlayerPets& _pets;
    PetCollectionUtility& _petCollection;
    GameConfigModel& _config;
};

}  // namespace pawlora
