#include "gameplay/result/RewardsPanelAnimation.h"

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

constexpr float MoveRewardsToPositionY = 100;
constexpr float AnimationShowRootDuration = 0.5f;
constexpr float PauseToShowDoubleRewardsButton = 1;
constexpr float ShowElementDuration = 0.3f;
constexpr int MaxAmountOfAnimatedItems = 10;
constexpr float PauseBetweenMovingItemTypes = 0.25f;
constexpr float PeakScaleForFlyingItems = 1.5f;
constexpr float FinalScaleForFlyingItems = 0.3f;
constexpr float ButtonScalingDuration = 0.5f;
constexpr float NonPetItemsFlyToCounterDuration = 1;
constexpr float PetPhotoFlyToCounterDuration = 0.2f;
constexpr float PetProgressScale = 0.7f;

void Centre(Node& button) {
    button.SetLocalPosition({0, button.LocalPosition().y});
}

}  // namespace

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
    root.SetAnchoredPosition({root.AnchoredPosition().x, _restingY - root.Size().y});

    const Sequence show(*this);
    show.AppendCallback([&root] { root.SetScale(1); })
        .Append(AnchoredMoveYTo(root, _restingY, AnimationShowRootDuration).Ease(Ease::OutBack));
    if (_model.IsPastLessons())
        show.Append(ScaleTo(_presenter.PetProgress, PetProgressScale, 0.25f).Ease(Ease::OutBack));
    return show;
}

Tween RewardsPanelAnimation::HideRewardsPanelAnimation() {
    Node& root = *_presenter.Root;
    return Sequence(*this)
        .Append(ScaleTo(_presenter.PetProgress, 0, 0.1f).Ease(Ease::InBack))
        .Join(AnchoredMoveYTo(root, _restingY - root.Size().y, AnimationShowRootDuration).Ease(Ease::InBack));
}

void RewardsPanelAnimation::AnimateRewards(std::vector<float>& skipTimes, const Sequence& show) {
    skipTimes.push_back(show.Duration());
    show.Append(ShowRewardsPanelAnimation());
    AppendEntrances(skipTimes, show);

    show.AppendCallback([this] { ShowButtons(); });
    skipTimes.push_back(show.Duration());
    show.AppendInterval(PauseToShowDoubleRewardsButton);
    if (_model.CanShowDoubleRewards()) {
        show.Append(LocalMoveYTo(_presenter.RewardsContainer, MoveRewardsToPositionY, ShowElementDuration))
            .Join(ScaleTo(_presenter.DoubleRewardsButton, 1, ShowElementDuration).Ease(Ease::OutBack));
    }
}

void RewardsPanelAnimation::AppendEntrances(std::vector<float>& skipTimes, const Sequence& show) {
    for (const auto& [reward, item] : _presenter.SpawnedRewards()) {
        if (reward.Item == ChestItemType::PET) show.Append(_uiManager.FlashScreenWithWhiteBlink());
    }

    std::set<ChestItemType> onShow;
    for (const auto& [reward, item] : _presenter.SpawnedRewards()) {
        const bool isDuplicate = !onShow.insert(reward.Item).second;
        item->View().AnimateGrantingReward(_presenter.SlotOf(reward.Item).GetNode(), show, skipTimes, isDuplicate);
        skipTimes.push_back(show.Duration());
        show.AppendCallback([this, added = reward] { _presenter.AddToSlot(added.Item, added.Amount); });
    }
}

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

    if (_model.ShowsNextLevelButtonInCentre() || !_model.LevelWon) {
        AudioAssistant::Shot(_sounds.NextLevelButtonSpawn);
        ScaleTo(next, 1, ButtonScalingDuration);
    }
    if (_model.ShowsMapButtonAlone() || !_model.LevelWon) {
        AudioAssistant::Shot(_sounds.MapButtonSpawn);
        ScaleTo(map, 1, ButtonScalingDuration);
    }
}

void RewardsPanelAnimation::AnimateDoubling() {
    for (const auto& [reward, slot] : _presenter.Slots()) {
        _presenter.AddToSlot(reward.Item, slot->GetRewardAmount());
        AudioAssistant::Shot(reward.Item == ChestItemType::PET ? _sounds.PolaroidShutter : _sounds.CoinsCollecting);
    }
}

Tween RewardsPanelAnimation::HideButtons() {
    const Sequence hide(*this);
    hide.Append(ScaleTo(_presenter.NextLevelButton, 0, ButtonScalingDuration))
        .Join(ScaleTo(_presenter.MapButton, 0, ButtonScalingDuration));
    if (_presenter.DoubleRewardsButton->GetNode().Scale().x > 0)
        hide.Append(ScaleTo(_presenter.DoubleRewardsButton, 0, ButtonScalingDuration));
    return hide;
}

Tween RewardsPanelAnimation::AnimateMovementOfRewardsToTargets() {
    // The slots keep their places while one after another goes.
    _presenter.RewardsContainer->Get<Layout>()->SetEnabled(false);

    const Sequence flights(*this);
    for (const auto& [reward, slot] : _presenter.Slots()) {
        flights.Append(AnimateMovementOfIndividualRewardToTarget(reward.Item))
            .AppendInterval(PauseBetweenMovingItemTypes);
    }
    return flights;
}

Tween RewardsPanelAnimation::AnimateMovementOfIndividualRewardToTarget(ChestItemType type) {
    const bool isPet = type == ChestItemType::PET;
    IResourcePresenter* target =
        isPet ? static_cast<IResourcePresenter*>(&*_presenter.PetProgress) : _topBar.GetResourcePresenter(type);
    RewardItemFacade& slot = _presenter.SlotOf(type);
    const int amount = slot.GetRewardAmount();
    const int copies = std::min(amount, MaxAmountOfAnimatedItems);

    const Sequence flight(*this);
    if (copies <= 0 || !target) return flight;

    const float spacing = isPet ? PetPhotoFlyToCounterDuration : NonPetItemsFlyToCounterDuration / copies;
    return flight.Append(slot.AnimateAmount(amount, -amount, spacing * copies)).InsertCallback(0, [=, this, &slot] {
        AudioAssistant::Shot(isPet ? _sounds.PetPhotoCollecting : _sounds.CoinsCollecting);
        FlyCopies(slot, *target, copies, spacing);
    });
}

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
            .Insert(start + spacing, ScaleTo(copy, FinalScaleForFlyingItems, spacing))
            .InsertCallback(start + 2 * spacing, [copy] { copy->Destroy(); });
    }
    flights.InsertCallback(spacing * (copies - 1), [&slot] { slot.SetActive(false); })
        .InsertCallback(2 * spacing, [=, &target, amount = slot.GetRewardAmount()] {
            target.AddResourceToCounter(amount, spacing * copies);
        });
}

}  // namespace pawlora
