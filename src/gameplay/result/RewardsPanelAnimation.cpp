/*
 * Builds the timelines that bring the rewards panel in, merge each reward into its slot, reveal
 * the buttons and later empty the slots into the counters. The presenter supplies the nodes, slots
 * and items, the model decides which buttons and bars take part, and the settings give the pace.
 * The resting height noted by PrepareObjectsForAnimation is shared by the panel's entrance and
 * exit, so that call comes before both. Conditions in a method's body are settled as the timeline
 * is built; those inside callbacks wait until it plays.
 */
#include "gameplay/result/RewardsPanelAnimation.h"

#include <algorithm>
#include <set>

#include "app/audio/AudioAssistant.h"
#include "app/windows/UiManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "gameplay/result/RewardsPanelModel.h"
#include "gameplay/result/RewardsPanelPresenter.h"
#include "meta/topbar/TopBarPanelController.h"
#include "meta/topbar/rewards/RewardItemFacade.h"
#include "pets/views/PetProgressFacade.h"

namespace pawlora {

namespace {

// A flying copy swells to this scale in the first half of its flight and shrinks in the second.
constexpr float PeakScaleForFlyingItems = 1.5f;
constexpr float PetProgressScaleDuration = 0.25f;

// Moves the node sideways to its parent's origin and keeps its height, so a centred button stays
// in its row.
void Centre(Node& button) {
    button.SetLocalPosition({0, button.LocalPosition().y});
}

}  // namespace

void RewardsPanelAnimationSettings::Describe(Fields& fields) {
    fields("moveRewardsToPositionY", moveRewardsToPositionY);
    fields("animationShowRootDuration", animationShowRootDuration);
    fields("pauseToShowDoubleRewardsButton", pauseToShowDoubleRewardsButton);
    fields("showElementDuration", showElementDuration);
    fields("maxAmountOfAnimatedItems", maxAmountOfAnimatedItems);
    fields("pauseBetweenMovingItemTypes", pauseBetweenMovingItemTypes);
    fields("finalScaleForFlyingItems", finalScaleForFlyingItems);
    fields("buttonScalingDuration", buttonScalingDuration);
    fields("nonPetItemsFlyToCounterDuration", nonPetItemsFlyToCounterDuration);
    fields("petPhotoFlyToCounterDuration", petPhotoFlyToCounterDuration);
    fields("petProgressScale", petProgressScale);
}

// The resting height has to be read before the entrance moves the root; read afterwards, it would
// be the lowered position, and the panel would come to rest there. Scaling to zero hides the parts
// while leaving them active, and each later animation scales up just the parts it wants.
void RewardsPanelAnimation::PrepareObjectsForAnimation() {
    _restingY = _presenter.Root->AnchoredPosition().y;
    for (const AnyNode part :
         std::initializer_list<AnyNode>{_presenter.Root, _presenter.PetProgress, _presenter.DoubleRewardsButton,
                                        _presenter.MapButton, _presenter.NextLevelButton}) {
        part.Target.SetScale(0);
    }
}

Tween RewardsPanelAnimation::ShowRewardsPanelAnimation() {
    Node& root = *_presenter.Root;
    // The root drops by its own height at once, while the timeline is still being built, but stays
    // at scale 0 until the first callback plays. With a resting height of 0 and a panel 600 high,
    // it rises from -600 to 0.
    root.SetAnchoredPosition({root.AnchoredPosition().x, _restingY - root.Size().y});

    const Sequence show(*this);
    show.AppendCallback([&root] { root.SetScale(1); })
        .Append(AnchoredMoveYTo(root, _restingY, _settings.animationShowRootDuration).Ease(Ease::OutBack));
    // Without this step the pet bar keeps the zero scale it got during preparation.
    if (_model.IsPastLessons() && _model.HasPet())
        show.Append(
            ScaleTo(_presenter.PetProgress, _settings.petProgressScale, PetProgressScaleDuration).Ease(Ease::OutBack));
    return show;
}

// The bar shrinks while the panel sinks back to the height its entrance started from; the joined
// tweens start together, so the panel's movement sets the length.
Tween RewardsPanelAnimation::HideRewardsPanelAnimation() {
    Node& root = *_presenter.Root;
    return Sequence(*this)
        .Append(ScaleTo(_presenter.PetProgress, 0, 0.1f).Ease(Ease::InBack))
        .Join(AnchoredMoveYTo(root, _restingY - root.Size().y, _settings.animationShowRootDuration).Ease(Ease::InBack));
}

// Every skip time is a moment on the caller's timeline, which may already hold other animations,
// so each is taken from its current length. Each pet reward adds one screen flash before the
// entrances.
void RewardsPanelAnimation::AnimateRewards(std::vector<float>& skipTimes, const Sequence& show) {
    skipTimes.push_back(show.Duration());
    show.Append(ShowRewardsPanelAnimation());
    for (const auto& [reward, item] : _presenter.SpawnedRewards()) {
        if (reward.Item == ChestItemType::PET) show.Append(_uiManager.FlashScreenWithWhiteBlink());
    }

    // Entrance times count from the start of their own sequence and need this offset: with
    // entrances starting at 1.2, an inner time of 0.4 becomes 1.6. AnimateRewardsEntrances must
    // run before the loop below, because it clears and refills the list the loop reads.
    const float entrancesStart = show.Duration();
    show.Append(AnimateRewardsEntrances());
    for (const float time : _presenter.RewardsAnimationSkipTimes) skipTimes.push_back(entrancesStart + time);

    show.AppendCallback([this] { ShowButtons(); });
    skipTimes.push_back(show.Duration());
    show.AppendInterval(_settings.pauseToShowDoubleRewardsButton);
    // The offer is decided now, as the timeline is built, not after the pause, so a video that
    // becomes available during the show doesn't bring the button in.
    if (_model.CanShowDoubleRewards() && _presenter.DoubleRewardsButton->GetNode().IsActive() &&
        _presenter.DoubleRewardsButton->IsInteractable()) {
        show.Append(LocalMoveYTo(_presenter.RewardsContainer, _settings.moveRewardsToPositionY,
                                 _settings.showElementDuration))
            .Join(ScaleTo(_presenter.DoubleRewardsButton, 1, _settings.showElementDuration).Ease(Ease::OutBack));
    }
}

// Plays the items in the order they were given. For coins 50, cards 2, coins 30, the second coins
// item is a duplicate: its slot is already on show, so the amount is counted up instead of set
// outright.
Tween RewardsPanelAnimation::AnimateRewardsEntrances() {
    std::vector<float>& skipTimes = _presenter.RewardsAnimationSkipTimes;
    skipTimes.clear();
    const Sequence entrances(*this);

    std::set<ChestItemType> onShow;
    for (const auto& [reward, item] : _presenter.SpawnedRewards()) {
        const bool isDuplicate = !onShow.insert(reward.Item).second;
        item->View().AnimateGrantingReward(_presenter.SlotOf(reward.Item).GetNode(), entrances, skipTimes, isDuplicate);
        skipTimes.push_back(entrances.Duration());
        // The slot's amount is read when the callback plays, since earlier entrances change it in
        // the meantime. The reward is copied into the callback.
        entrances.AppendCallback([this, added = reward, isDuplicate] {
            RewardItemFacade& slot = _presenter.SlotOf(added.Item);
            _presenter.SetTotalAmountForSubcontainer(slot.GetRewardAmount(), added.Amount, added.Item, isDuplicate);
        });
    }
    return entrances;
}

// A won level 7 shows the map button alone, centred and green. A lost level 7 shows both buttons
// in their own places. A lost level 3 centres the retry button and puts the map button where the
// double button stands.
void RewardsPanelAnimation::ShowButtons() {
    Node& next = _presenter.NextLevelButton->GetNode();
    Node& map = _presenter.MapButton->GetNode();

    if (_model.ShowsNextLevelButtonInCentre()) {
        Centre(next);
        // That leaves no room beside it, and the lessons have no use for the double button's place.
        if (!_model.LevelWon) map.SetPosition(_presenter.DoubleRewardsButton->GetNode().Position());
    }
    if (_model.ShowsMapButtonAlone()) {
        Centre(map);
        _presenter.MakeMapButtonGreen();
    }

    // After a loss this condition and the next one both hold, so both buttons appear. Their tweens
    // are not part of the show, whose length therefore doesn't count them.
    if (_model.ShowsNextLevelButtonInCentre() || !_model.LevelWon) {
        AudioAssistant::Shot(_sounds.NextLevelButtonSpawn);
        ScaleTo(next, 1, _settings.buttonScalingDuration);
    }
    if (_model.ShowsMapButtonAlone() || !_model.LevelWon) {
        AudioAssistant::Shot(_sounds.MapButtonSpawn);
        ScaleTo(map, 1, _settings.buttonScalingDuration);
    }
}

// Passing the amount as both the start and the addition doubles it: a slot with 80 counts from 80
// to 160. It goes through the slots, not the spawned items, so each kind is doubled once.
void RewardsPanelAnimation::AnimateDoubling() {
    for (const auto& [reward, slot] : _presenter.Slots()) {
        const int amount = slot->GetRewardAmount();
        _presenter.SetTotalAmountForSubcontainer(amount, amount, reward.Item, /*animate=*/true);
        AudioAssistant::Shot(reward.Item == ChestItemType::PET ? _sounds.PolaroidShutter : _sounds.CoinsCollecting);
    }
}

Tween RewardsPanelAnimation::HideButtons() {
    const Sequence hide(*this);
    hide.Append(ScaleTo(_presenter.NextLevelButton, 0, _settings.buttonScalingDuration))
        .Join(ScaleTo(_presenter.MapButton, 0, _settings.buttonScalingDuration));
    // A double button that was never scaled up is left out, which spares the wait for an invisible
    // animation.
    if (_presenter.DoubleRewardsButton->GetNode().Scale().x > 0)
        hide.Append(ScaleTo(_presenter.DoubleRewardsButton, 0, _settings.buttonScalingDuration));
    return hide;
}

Tween RewardsPanelAnimation::AnimateMovementOfRewardsToTargets() {
    // The slots keep their places while one after another goes.
    _presenter.RewardsContainer->Get<Layout>()->SetEnabled(false);

    const Sequence flights(*this);
    for (const auto& [reward, slot] : _presenter.Slots()) {
        flights.Append(AnimateMovementOfIndividualRewardToTarget(reward.Item))
            .AppendInterval(_settings.pauseBetweenMovingItemTypes);
    }
    return flights;
}

// Returns the slot's countdown to zero; the copies fly on a separate sequence started by its first
// callback. The last copy lands one spacing after the countdown ends, so the returned tween
// doesn't cover the whole flight.
Tween RewardsPanelAnimation::AnimateMovementOfIndividualRewardToTarget(ChestItemType type) {
    const bool isPet = type == ChestItemType::PET;
    IResourcePresenter* target =
        isPet ? static_cast<IResourcePresenter*>(&*_presenter.PetProgress) : _topBar.GetResourcePresenter(type);
    RewardItemFacade& slot = _presenter.SlotOf(type);
    const int amount = slot.GetRewardAmount();
    const int copies = std::clamp(amount, 0, _settings.maxAmountOfAnimatedItems);

    const Sequence flight(*this);
    // A kind with no counter or no amount gives an empty flight. Leaving here also keeps the
    // division below from meeting zero copies.
    if (copies <= 0 || !target) return flight;

    // Pet photos leave at a fixed interval, while other kinds share one total time. By the default
    // settings 250 coins become 10 copies 0.1 apart, and 4 coins become 4 copies 0.25 apart.
    const float spacing =
        isPet ? _settings.petPhotoFlyToCounterDuration : _settings.nonPetItemsFlyToCounterDuration / copies;
    return flight.Append(slot.AnimateAmount(amount, -amount, spacing * copies)).InsertCallback(0, [=, this, &slot] {
        AudioAssistant::Shot(isPet ? _sounds.PetPhotoCollecting : _sounds.CoinsCollecting);
        FlyCopies(slot, *target, copies, spacing);
    });
}

// Each copy flies for two spacings. Three copies with a spacing of 0.2 leave at 0, 0.2 and 0.4 and
// land at 0.4, 0.6 and 0.8. The slot and the target are held by reference, so both must outlive
// the flights.
void RewardsPanelAnimation::FlyCopies(RewardItemFacade& slot, IResourcePresenter& target, int copies, float spacing) {
    slot.HideIcon();
    const Vec2 landing = target.GetResourceTransform().Position();
    const Sequence flights(*this);

    // The last to leave is made first, so that it lies at the bottom of the pile.
    for (int i = copies - 1; i >= 0; --i) {
        const Ref<Node> copy = slot.CreateFlyingCopy(*_presenter.FlyingRewardsContainer)->GetNode();
        const float start = spacing * i;
        flights.Insert(start, MoveTo(copy, landing, 2 * spacing))
            .Insert(start, ScaleTo(copy, PeakScaleForFlyingItems, spacing))
            .Insert(start + spacing, ScaleTo(copy, _settings.finalScaleForFlyingItems, spacing))
            .InsertCallback(start + 2 * spacing, [copy] { copy->Destroy(); });
    }
    // The slot disappears as the last copy leaves, and the counter starts as the first one lands.
    flights.InsertCallback(spacing * (copies - 1), [&slot] { slot.SetActive(false); })
        .InsertCallback(2 * spacing, [=, &target, amount = slot.GetRewardAmount()] {
            target.AddResourceToCounter(amount, spacing * copies);
        });
}

}  // namespace pawlora
