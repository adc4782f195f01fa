#pragma once

#include "app/widgets/controls/ReactiveLabel.h"
#include "contracts/WindowSignals.h"
#include "engine/tween/Tween.h"
#include "meta/rules/chests/ChestCurrencyNeedToOpen.h"

namespace engine {
class Button;
}

namespace pawlora {

class GamestateModel;
class PlayerResources;
class ProgressBar;
class UiManager;
class WindowRegistry;

/// What becomes of a star or a key once it is in the chest.
enum class AfterLanding { Destroy, Hide };

/// A chest of the top bar: how far it has been filled, and the button that opens it once it is full. It shows a count
/// of its own, so that stars and keys which the player already owns can be added one by one as they fly in.
class ChestTopBarPresenter : public ReactiveEventListener {
public:
    void Describe(Fields& fields) override;

    /// Flies an image into the chest and adds one to the shown count.
    Sequence MoveResourceToChest(Node& resource, float duration, std::string sound = {},
                                 AfterLanding afterLanding = AfterLanding::Destroy);
    /// Shows the player's real count.
    void UpdateStatus();
    /// Shows the real count less what is about to fly in.
    void DecreaseFakeCounterBy(int amount);
    Node& ResourceLandingPosition() const { return *_landing; }
    int ShownCount() const { return _fakeResourceCount.Value(); }

protected:
    void Connect(const IChestCurrencyNeedToOpen& needToOpen, GamestateModel& gamestate, UiManager& uiManager,
                 WindowRegistry& windows, SignalBus& signals);
    void SetupListeners(Lifetime& subscriptions) override;
    virtual WindowType GetChestWindowType() const = 0;
    virtual int GetResource() const = 0;
    /// A star or a key has flown in and been counted.
    virtual void OnResourceLanded() {}

    PlayerResources* _resources = nullptr;
    SignalBus* _signals = nullptr;

private:
    void Redraw(int count, int cost);
    void Open();
    void AddLandedResource();

    Ref<ProgressBar> _progressBar;
    Ref<Node> _landing;
    Ref<Button> _openButton;
    Ref<Node> _chest;
    Vec2 _punchScaleWhenAddingResourceToChest{0};
    float _durationOfPunchWhenAddingResourceToChest = 0;
    Curve _scaleCurveOfItemGoingIntoChest;

    GamestateModel* _gamestate = nullptr;
    std::optional<IChestCurrencyNeedToOpen> _needToOpen;
    UiManager* _uiManager = nullptr;
    WindowRegistry* _windows = nullptr;
    /// The pages of the chest's window, read while the chest can be opened: the window shows the moment it is tapped.
    std::shared_ptr<void> _windowPages;
    Observable<int> _fakeResourceCount;
    int _numberOfResourceToSubtract = 0;
    Tween _punch;
};

class StarChestTopBarPresenter final : public ChestTopBarPresenter {
public:
    void Construct(StarChestCurrencyNeedToOpen& needToOpen, GamestateModel& gamestate, UiManager& uiManager,
                   WindowRegistry& windows, SignalBus& signals) {
        Connect(needToOpen, gamestate, uiManager, windows, signals);
    }

private:
    WindowType GetChestWindowType() const override { return WindowType::CHEST_WINDOW; }
    int GetResource() const override;
};

class AnimalChestTopBarPresenter final : public ChestTopBarPresenter {
public:
    static constexpr const char* ANIMAL_CHEST_TUTORIAL_ID = "CHEST_OpenAnimalChest";

    void Construct(AnimalChestCurrencyNeedToOpen& needToOpen, GamestateModel& gamestate, UiManager& uiManager,
                   WindowRegistry& windows, SignalBus& signals) {
        Connect(needToOpen, gamestate, uiManager, windows, signals);
    }

private:
    WindowType GetChestWindowType() const override { return WindowType::ANIMAL_CHEST_WINDOW; }
    int GetResource() const override;
    void OnResourceLanded() override;
};

}  // namespace pawlora
