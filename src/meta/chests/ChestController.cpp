/*
 * Runs a chest window from the closed chest to the claim. Once the spawn animation ends or is
 * skipped, the open button appears; tapping it obtains the grants and builds the whole show as a
 * list of paused sequences in _steps. RunSteps plays them one at a time, while Skip redirects it
 * by changing _nextStep. The list is complete before the routine starts and does not grow
 * afterwards, so indices into it stay valid. The last step brings up the claim button, and Claim
 * shrinks everything away before asking for the window to close.
 */
#include "meta/chests/ChestController.h"

#include "app/audio/AudioAssistant.h"
#include "app/widgets/animation/CommonTweenAnimations.h"
#include "app/windows/UiManager.h"
#include "contracts/WindowSignals.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "meta/chests/AnimalChestItemPresenter.h"
#include "meta/chests/StarChestItemPresenter.h"
#include "pets/unlock/PetUnlockPanel.h"

namespace pawlora {
namespace {

constexpr std::string_view SPAWN_CHEST = "chest_closed_in";
constexpr std::string_view OPEN_CHEST = "chest_open_in";
constexpr std::string_view COLLECT_REWARD = "chest_open_reward";
constexpr std::string_view CLOSED_CHEST_IDLE = "chest_closed_idle";
constexpr std::string_view OPENED_CHEST_IDLE = "chest_open_idle";

constexpr float BUTTON_SHOW_DURATION = 0.5f;
constexpr float CHEST_ITEM_MOVE_DURATION = 0.5f;
constexpr float CHEST_OPEN_DURATION = 0.3f;
constexpr float CLAIM_ITEMS_TIME_BETWEEN_FADES = 0.3f;
constexpr float CLAIM_ITEMS_FADE_TIME = 0.3f;
constexpr float ITEM_SHOW_TIME = 1;
constexpr float ItemPopDuration = 0.3f;
constexpr float PauseAfterUnlockPanel = 0.5f;
constexpr int PooledItems = 6;

Tween Grow(AnyNode node, float duration) {
    return ScaleTo(node, 1, duration).Ease(Ease::OutBack);
}

Tween Shrink(AnyNode node, float duration) {
    return ScaleTo(node, 0, duration).Ease(Ease::InBack);
}

void HideButton(Button& button) {
    // The button can be tapped while it is still growing, so that tween is stopped before the
    // opposite one starts on the same scale.
    KillTweens(button.GetNode());
    CommonTweenAnimations::DeactivateOnComplete(Shrink(button, BUTTON_SHOW_DURATION), button.GetNode());
}

const RegisterComponent<ChestController> registerChestController{"ChestController"};

}  // namespace

void ChestController::Describe(Fields& fields) {
    fields("type", _chestType);
    fields("chest", _chest);
    fields("chestPivot", _chestPivot);
    fields("openButton", _openButton);
    fields("claimButton", _claimButton);
    fields("skipControl", _skipControl);
    fields("itemGroup", _itemGroup);
    fields("itemSpawnOrigin", _itemSpawnOrigin);
    fields("itemTakenPosition", _itemTakenFromChestPosition);
    fields("unlockPanelParent", _unlockPanelParent);
    fields("starItem", _starItemTemplate);
    fields("animalItem", _animalItemTemplate);
    fields("rows", _itemPanel);
    fields("spawnedSound", _chestSpawnedSound);
    fields("openedSound", _chestOpenedSound);
    fields("idleSound", _chestIdleSound);
    fields("summarySound", _chestSummarySound);
    fields("currencySounds", _chestCurrenciesSound);
}

void ChestController::Construct(ChestContentResourceUpdate& rules, ChestItemData::ChestItemTypeDefinition& definitions,
                                UiManager& uiManager, SignalBus& signals) {
    _rules = &rules;
    _definitions = &definitions;
    _uiManager = &uiManager;
    _signals = &signals;
    _starItems.emplace(_starItemTemplate, *_itemGroup, PooledItems);
    _animalItems.emplace(_animalItemTemplate, *_itemGroup, PooledItems);

    _openButton->GetNode().SetScale(0);
    _claimButton->GetNode().SetScale(0);
    // Unlike the open button, this one is also inactive, and stays so until the last step turns it
    // on.
    _claimButton->GetNode().SetActive(false);
}

void ChestController::Start() {
    // The handlers are attached before the spawn animation plays, because its completion is what
    // brings up the open button.
    _chest->Completed.Subscribe(*this, [this](const Skeleton::Entry& entry) { OnAnimationCompleted(entry.Animation); });
    _chest->EventReached.Subscribe(*this, [this](const ClipEvent& event) {
        if (event.Name == "sound") AudioAssistant::Shot(_chestIdleSound);
    });
    _openButton->Clicked.Subscribe(*this, &ChestController::OpenChest);
    _claimButton->Clicked.Subscribe(*this, &ChestController::Claim);
    _skipControl->Clicked.Subscribe(*this, &ChestController::Skip);

    AudioAssistant::Shot(_chestSpawnedSound);
    _chest->Play(SPAWN_CHEST);
}

void ChestController::OnAnimationCompleted(const std::string& animation) {
    // An animation that a skip has replaced still completes while it mixes out.
    if (animation != _chest->CurrentAnimation()) return;
    if (animation == SPAWN_CHEST) WaitToBeOpened();
    // The chest returns to its open loop after the opening and after each collected item. The idle
    // animations match neither test, so their own completions change nothing.
    if (animation == OPEN_CHEST || animation == COLLECT_REWARD) _chest->Play(OPENED_CHEST_IDLE, true);
}

void ChestController::WaitToBeOpened() {
    _chest->Play(CLOSED_CHEST_IDLE, true);
    Grow(_openButton, BUTTON_SHOW_DURATION);
}

void ChestController::OpenChest() {
    // The steps are never cleared, so a second tap on the button cannot open the chest again.
    if (!_steps.empty()) return;
    AudioAssistant::Shot(_chestOpenedSound);
    HideButton(*_openButton);

    QueueStep({}).AppendCallback([this] { _chest->Play(OPEN_CHEST); }).AppendInterval(CHEST_OPEN_DURATION);
    // The callback must have run for every grant by the time this call returns, since QueueSummary
    // reads the items it collected. It must also run before the cards reach the pet, as the pet
    // view saves the old progress when it is spawned.
    _grants = _rules->OpenChest(_chestType, [this](const ChestGrant& grant) { QueueItem(grant); });
    QueueSummary();
    QueueStep({.AllowSkip = false})
        .AppendCallback([this] { _claimButton->GetNode().SetActive(true); })
        .Append(Grow(_claimButton, BUTTON_SHOW_DURATION));
    StartRoutine(RunSteps());
}

// Callers append to the returned sequence after the step is stored, so it has to be a handle to
// the same animation as the stored one. It is paused at once, or the steps would all start
// together instead of in turn.
Sequence ChestController::QueueStep(ChestSequenceData step) {
    step.Seq = Sequence(*this);
    step.Seq.Pause();
    return _steps.emplace_back(std::move(step)).Seq;
}

void ChestController::QueueItem(const ChestGrant& grant) {
    const auto* found = _definitions->GetItem(grant.Item.Type);
    // An item type without a definition is still shown, with the default name and sound.
    const auto definition = found ? *found : ChestItemData::ChestItemTypeDefinition::ResourceItem{};
    ChestSequenceData step{.IsSkipPosition = true};
    if (grant.Item.Type == ChestItemType::PET) {
        const auto view = _animalItems->SpawnObject().Get<AnimalChestItemPresenter>();
        view->OnSpawned(grant, *_unlockPanelParent);
        step.View = view;
        step.UnlockPanel = view->GetPetUnlockPanel();
    } else {
        const auto view = _starItems->SpawnObject().Get<StarChestItemPresenter>();
        view->OnSpawned(grant, definition.NameIds);
        step.View = view;
    }
    // Asked only after OnSpawned, because a pet view answers from the grant it was given there.
    step.AllowSkip = step.View->DoesAllowSkip();
    QueueItemEntrance(step, definition.Sound);
    QueueDetailsOff(step.View);
    // Added last, because QueueItemEntrance takes an empty list to mean that this is the first
    // item.
    _shownItems.push_back(step.View);
}

void ChestController::QueueItemEntrance(ChestSequenceData step, const std::string& sound) {
    const Ref<BaseChestItemPresenter> view = step.View;
    view->GetNode().SetPosition(_itemSpawnOrigin->Position());
    view->GetNode().SetAsLastSibling();
    // isFirst is fixed now, while the list is being built; by the time the callback runs the list
    // is full. For coins the step lasts 3.4 seconds: 0.5 to fly in, 1.5 to reveal and count, 0.1
    // and 1 of waiting, and 0.3 to shrink.
    QueueStep(std::move(step))
        .AppendCallback([this, sound, isFirst = _shownItems.empty()] {
            if (!isFirst) _chest->Play(COLLECT_REWARD);
            AudioAssistant::Shot(sound);
        })
        .Append(ScaleTo(view, 1, CHEST_ITEM_MOVE_DURATION).Ease(Ease::OutElastic))
        .Join(MoveTo(view, _itemTakenFromChestPosition->Position(), CHEST_ITEM_MOVE_DURATION).Ease(Ease::Linear))
        .Append(view->OnItemPlaced())
        .AppendInterval(0.1f)
        .AppendCallback([view] { view->ActivateProgressPanel(); })
        .AppendInterval(ITEM_SHOW_TIME)
        .Append(Shrink(view, ItemPopDuration));
}

void ChestController::QueueDetailsOff(Ref<BaseChestItemPresenter> view) {
    QueueStep({.AllowSkip = view->DoesAllowSkip(), .View = view}).AppendCallback([view] {
        view->SetVisibleStatusDetail(false);
    });
}

void ChestController::QueueSummary() {
    if (ChestItemPanelController::FitsOneRow(_shownItems.size())) _itemPanel.SetItemCenterPosition();
    for (int index = 0; index < std::ssize(_shownItems); ++index) {
        const Ref<BaseChestItemPresenter> view = _shownItems[index];
        QueueDetailsOff(view);
        QueueStep({})
            .AppendCallback([this, view, index] {
                view->ResetAmountBackgroundScale();
                view->GetNode().SetPosition(SummaryPosition(index));
                PlayCurrencySound();
            })
            .Append(Grow(view, ItemPopDuration));
    }
    // A skip from the last item or from the summary steps above lands here and passes over
    // whatever remains of them. The next step cannot be skipped and sets the final look, place and
    // scale of each item, so the result is the same whether or not the animations were played.
    QueueStep({.IsSkipPosition = true}).AppendCallback([this] { AudioAssistant::Shot(_chestSummarySound); });
    QueueStep({.AllowSkip = false}).AppendCallback([this] {
        for (int index = 0; index < std::ssize(_shownItems); ++index) {
            _shownItems[index]->SetDataWhenSkip();
            _shownItems[index]->GetNode().SetPosition(SummaryPosition(index));
            _shownItems[index]->GetNode().SetScale(1);
        }
    });
}

// Items stand closer together on a narrower screen.
Vec2 ChestController::SummaryPosition(int index) const {
    const float width = _shownItems[index]->GetNode().Size().x * _uiManager->ScaleFactor();
    return _itemPanel.GetItemPositionOnPanel(index, _shownItems.size(), width);
}

void ChestController::PlayCurrencySound() const {
    // With no sounds configured there is no valid index to draw.
    if (_chestCurrenciesSound.empty()) return;
    const int count = static_cast<int>(_chestCurrenciesSound.size());
    AudioAssistant::Shot(_chestCurrenciesSound[Random::Cosmetic().Range(0, count)]);
}

Routine ChestController::RunSteps() {
    while (_nextStep < _steps.size()) {
        // _nextStep moves on before the wait, so that a skip during the wait can overwrite it and
        // the loop continues from there.
        _currentStep = _nextStep++;
        const ChestSequenceData step = _steps[_currentStep];
        _skipControl->GetNode().SetActive(step.AllowSkip);
        step.Seq.Play();
        co_yield step.Seq;
        if (!step.UnlockPanel) continue;

        // Only a new pet has a panel, and its step does not allow skipping, so the skip control
        // stays off during this wait.
        step.UnlockPanel->Show();
        while (!PetUnlockPanel::IsAllowedToContinue(step.UnlockPanel)) co_yield NextFrame;
        co_yield Seconds(PauseAfterUnlockPanel);
    }
}

void ChestController::Skip() {
    if (_steps.empty()) {
        // Before the chest is opened, a tap cuts the spawn animation short; once the closed chest
        // is idling it does nothing.
        if (_chest->CurrentAnimation() != CLOSED_CHEST_IDLE) WaitToBeOpened();
        return;
    }
    const ChestSequenceData& current = _steps[_currentStep];
    // With two coin items the steps are 0 opening, 1 and 3 the items, 2 and 4 their details, 5 to
    // 8 the summary, 9 its sound, 10 the final look and 11 the claim button. A skip during 1 lands
    // on 3, one during 3 lands on 9, and from 9 on there is nowhere left to land.
    const auto landing = std::find_if(_steps.begin() + _currentStep + 1, _steps.end(),
                                      [](const ChestSequenceData& step) { return step.IsSkipPosition; });
    if (!current.AllowSkip || landing == _steps.end()) return;
    current.Seq.Kill();
    // The killed sequence no longer reaches its closing shrink, so the item is hidden by hand.
    if (current.View) current.View->GetNode().SetScale(0);
    _nextStep = landing - _steps.begin();
}

void ChestController::Claim() {
    // The button stays on screen while it shrinks, so a second tap must not claim the grants
    // again.
    if (std::exchange(_isClaimed, true)) return;
    _rules->Claim(_grants);
    // The last step is the one growing the claim button, and it may still be running when the
    // button is tapped.
    _steps.back().Seq.Kill();
    HideButton(*_claimButton);

    Sequence closing(*this);
    for (int index = 0; index < std::ssize(_shownItems); ++index) {
        // The spacing equals the fade time, so items vanish one after another: three start at 0,
        // 0.3 and 0.6 seconds, the chest follows at 0.9, and the signal is fired at 1.2.
        closing.Insert(index * CLAIM_ITEMS_TIME_BETWEEN_FADES, Shrink(_shownItems[index], CLAIM_ITEMS_FADE_TIME));
    }
    closing.Append(Shrink(_chestPivot, CLAIM_ITEMS_FADE_TIME)).AppendCallback([this] {
        _signals->Fire(CloseTemporaryWindowSignal{});
    });
}

}  // namespace pawlora
