#pragma once

#include "app/widgets/utility/SceneObjectPool.h"
#include "meta/chests/BaseChestItemPresenter.h"
#include "meta/chests/ChestItemPanelController.h"

namespace engine {
class Button;
class Skeleton;
}  // namespace engine

namespace pawlora {

class PetUnlockPanel;
class UiManager;

/// Shows one chest being opened. All is paid and granted at the tap on the open button; what follows is a list of
/// animation steps, through which a tap anywhere jumps from item to item.
class ChestController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ChestContentResourceUpdate& rules, ChestItemData::ChestItemTypeDefinition& definitions,
                   UiManager& uiManager, SignalBus& signals);
    void Start() override;

    void OpenChest();
    void Skip();
    void Claim();

private:
    struct ChestSequenceData {
        Sequence Seq;
        bool AllowSkip = true;
        /// A skip from any earlier step may land here.
        bool IsSkipPosition = false;
        /// Vanishes when the step is skipped.
        Ref<BaseChestItemPresenter> View{};
        /// Shown after the step, and waited for.
        Ref<PetUnlockPanel> UnlockPanel{};
    };

    void OnAnimationCompleted(const std::string& animation);
    void WaitToBeOpened();

    /// Answers the step's sequence, which only the runner plays.
    Sequence QueueStep(ChestSequenceData step);
    void QueueItem(const ChestGrant& grant);
    void QueueItemEntrance(ChestSequenceData step, const std::string& sound);
    void QueueDetailsOff(Ref<BaseChestItemPresenter> view);
    void QueueSummary();
    Vec2 SummaryPosition(int index) const;
    void PlayCurrencySound() const;
    Routine RunSteps();

    ChestType _chestType{};
    Ref<Skeleton> _chest;
    Ref<Node> _chestPivot;
    Ref<Button> _openButton;
    Ref<Button> _claimButton;
    Ref<Button> _skipControl;
    Ref<Node> _itemGroup;
    Ref<Node> _itemSpawnOrigin;
    Ref<Node> _itemTakenFromChestPosition;
    Ref<Node> _unlockPanelParent;
    TemplateRef _starItemTemplate;
    TemplateRef _animalItemTemplate;
    ChestItemPanelController _itemPanel;
    SoundName _chestSpawnedSound;
    SoundName _chestOpenedSound;
    SoundName _chestIdleSound;
    SoundName _chestSummarySound;
    std::vector<SoundName> _chestCurrenciesSound;

    ChestContentResourceUpdate* _rules = nullptr;
    const ChestItemData::ChestItemTypeDefinition* _definitions = nullptr;
    UiManager* _uiManager = nullptr;
    SignalBus* _signals = nullptr;
    std::optional<SceneObjectPool> _starItems;
    std::optional<SceneObjectPool> _animalItems;

    std::vector<ChestGrant> _grants;
    std::vector<Ref<BaseChestItemPresenter>> _shownItems;
    std::vector<ChestSequenceData> _steps;
    size_t _currentStep = 0;
    size_t _nextStep = 0;
    bool _isClaimed = false;
};

}  // namespace pawlora
