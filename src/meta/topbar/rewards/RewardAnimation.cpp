/*
 * Plays the counting up of a granted reward. AnimateGrantingReward tweens from the amount a
 * subclass reports as its start and, at each step, punches the view's counter and passes the
 * running value to the subclass. Pet photos also fill a progress bar alongside when there is one.
 */
#include "meta/topbar/rewards/RewardAnimation.h"

#include "app/audio/AudioAssistant.h"
#include "engine/tween/Tweens.h"
#include "meta/topbar/ResourcePresenter.h"
#include "meta/topbar/rewards/RewardItemViewPresenter.h"
#include "pets/views/PetProgressFacade.h"
#include "state/PlayerPets.h"

namespace pawlora {

void BaseRewardAnimation::PlayPunchAnimation() {
    if (_lastPunch.IsPlaying()) return;
    _lastPunch = PunchScale(_view.AmountCounter(), {0.15f, 0}, 0.2f, 0, 0).Ease(Ease::Linear);
    AudioAssistant* audio = AudioAssistant::main();
    // The sound is skipped while another effect plays, so quick steps do not pile it up.
    if (audio && !audio->IsSfxPlay()) audio->PlaySfx(_grantSound);
}

Tween BaseRewardAnimation::AnimateGrantingReward(int amount) {
    const int initial = GetInitialResourceAmount();
    const auto step = [this](int value) {
        PlayPunchAnimation();
        OnResourceAnimation(value);
    };
    // Steps carry totals, not increments: 5 granted on top of 10 runs from 10 to 15.
    return TweenValue(*this, initial, initial + amount, CounterDuration, step).Ease(Ease::Linear);
}

int ResourceRewardAnimation::GetInitialResourceAmount() const {
    return _counter.ResourceAmount();
}

void ResourceRewardAnimation::OnResourceAnimation(int amount) {
    _counter.CountTo(amount);
}

Tween PetPhotoRewardAnimation::AnimateGrantingReward(int amount) {
    // The base version is named explicitly, as a plain call would come back to this method without
    // end.
    const Sequence granting = Sequence(*this).Append(BaseRewardAnimation::AnimateGrantingReward(amount));
    if (_progressBar) granting.Join(_progressBar->GetAddCardSequence(amount, CounterDuration));
    return granting;
}

int PetPhotoRewardAnimation::GetInitialResourceAmount() const {
    const OwnedPetData* pet = _pets.GetPetById(_petId);
    // A pet the player does not own yet counts from 0.
    return pet ? pet->Cards.Value() : 0;
}

}  // namespace pawlora
