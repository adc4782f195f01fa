/*
 * Carries a count from the player's data to the badges on screen. A provider listens to pets and
 * resources and raises its event, and the logic hands the count on to its presenters. Adding a
 * presenter starts the listening and removing the last one ends it. A presenter fetches its first
 * number itself, in Start, and relies on the event after that.
 */
#include "pets/album/NotificationBadge.h"

#include "app/widgets/animation/CommonTweenAnimations.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/PlayerPets.h"
#include "state/PlayerResources.h"

namespace pawlora {

static const RegisterComponent<NotificationBadgePresenter> registerNotificationBadgePresenter{
    "NotificationBadgePresenter"};

int StageUpNotificationProvider::GetNotificationCount() const {
    return static_cast<int>(_petCollection.GetPetsAvailableForStageUp().size());
}

void StageUpNotificationProvider::ListenToDataChanges() {
    const auto report = [this] { NotificationCountChangedAction.Invoke(GetNotificationCount()); };
    // Each badge that is added calls this again. Without ending the earlier subscriptions, a
    // second badge would have every change reported twice.
    StopListeningToDataChanges();
    _pets.Subscribe(_listening, report);
    _resources.Subscribe(_listening, report);
}

void NotificationLogicBase::AddPresenter(NotificationBadgePresenter& presenter) {
    _presenters.emplace_back(presenter);
    for (NotificationProviderBase* provider : _providers) provider->ListenToDataChanges();
}

void NotificationLogicBase::RemovePresenter(const NotificationBadgePresenter& presenter) {
    std::erase(_presenters, &presenter);
    // Other badges still depend on the providers, so listening goes on until the list is empty.
    if (!_presenters.empty()) return;
    for (NotificationProviderBase* provider : _providers) provider->StopListeningToDataChanges();
}

int NotificationLogicBase::GetTotalCountFromProviders() const {
    int total = 0;
    for (const NotificationProviderBase* provider : _providers) total += provider->GetNotificationCount();
    return total;
}

void NotificationLogicBase::AddProvider(NotificationProviderBase& provider) {
    _providers.push_back(&provider);
    provider.NotificationCountChangedAction.Subscribe(*this, &NotificationLogicBase::NotifyPresenters);
}

void NotificationLogicBase::NotifyPresenters(int count) {
    for (const auto& presenter : _presenters) presenter->SetNotificationCount(count);
}

void NotificationBadgePresenter::Construct(CollectionNotificationLogic& logic) {
    _logic = logic;
    logic.AddPresenter(*this);
}

void NotificationBadgePresenter::OnDestroy() {
    if (_logic) _logic->RemovePresenter(*this);
}

void NotificationBadgePresenter::SetNotificationCount(int count) {
    _label->SetText(std::to_string(count));
    GetNode().SetActive(count > 0);
    ToggleAnimation(count > 0);
}

void NotificationBadgePresenter::ToggleAnimation(bool pulsing) {
    // The pulse is made once, then paused and resumed. Counts of 2 and then 3 keep the same tween
    // running, where a new one each time would leave several working on one node.
    if (pulsing && !_pulse.IsActive()) _pulse = CommonTweenAnimations::AnimatePulsing(*this, 5, 0.1f, -1);
    pulsing ? _pulse.Play() : _pulse.Pause();
}

}  // namespace pawlora
