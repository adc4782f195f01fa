#pragma once

#include "contracts/Engine.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"

namespace pawlora {

class NotificationBadgePresenter;
class PetCollectionUtility;
class PlayerPets;
class PlayerResources;

/// Counts things that wait for the player.
class NotificationProviderBase {
public:
    virtual ~NotificationProviderBase() = default;
    virtual int GetNotificationCount() const = 0;
    virtual void ListenToDataChanges() = 0;
    void StopListeningToDataChanges() { _listening.End(); }

    Event<int> NotificationCountChangedAction;

protected:
    Lifetime _listening;
};

/// The pets that have the cards, and the coins, for their next level.
class StageUpNotificationProvider final : public NotificationProviderBase {
public:
    StageUpNotificationProvider(PetCollectionUtility& petCollection, PlayerPets& pets, PlayerResources& resources)
        : _petCollection(petCollection), _pets(pets), _resources(resources) {}

    int GetNotificationCount() const override;
    void ListenToDataChanges() override;

private:
    const PetCollectionUtility& _petCollection;
    PlayerPets& _pets;
    PlayerResources& _resources;
};

/// One kind of badge. Its providers follow the data only while some badge is there to show it.
class NotificationLogicBase : public Object {
public:
    void AddPresenter(NotificationBadgePresenter& presenter);
    void RemovePresenter(const NotificationBadgePresenter& presenter);
    int GetTotalCountFromProviders() const;

protected:
    void AddProvider(NotificationProviderBase& provider);

private:
    void NotifyPresenters(int count);

    std::vector<NotificationProviderBase*> _providers;
    std::vector<Ref<NotificationBadgePresenter>> _presenters;
};

class CollectionNotificationLogic final : public NotificationLogicBase {
public:
    explicit CollectionNotificationLogic(StageUpNotificationProvider& stageUps) { AddProvider(stageUps); }
};

/// A number on a button, hidden at nought.
class NotificationBadgePresenter : public Component {
public:
    void Describe(Fields& fields) override { fields("label", _label); }
    void Construct(CollectionNotificationLogic& logic);
    void Start() override { SetNotificationCount(_logic->GetTotalCountFromProviders()); }
    void OnDestroy() override;

    void SetNotificationCount(int count);

private:
    void ToggleAnimation(bool pulsing);

    Ref<Label> _label;
    Ref<NotificationLogicBase> _logic;
    Tween _pulse;
};

}  // namespace pawlora
