#pragma once

#include <optional>
#include <vector>

#include "app/windows/WindowView.h"
#include "contracts/Reward.h"

namespace pawlora {

class ClickInterceptor;
class PawloraLevelDataUtility;
class PlayerProgress;
class RewardsPanel;
class StarsResultController;
class TopBarPanelController;
class TutorialController;

/// The window that ends every level: the stars of a win, then the rewards. A tap skips to the next part of the show.
/// Between lessons it leaves the rewards out, and goes on by itself.
class ResultScreenPresenter : public WindowView {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signals, PlayerProgress& progress, TopBarPanelController& topBar,
                   PawloraLevelDataUtility& levels, ClickInterceptor& clickInterceptor, TutorialController& tutorials);
    /// Before the win moves the player's progress on.
    void Setup(const ResultWindowData& data);
    void OnDestroy() override;

    Tween CustomShowAnimation() override;
    Tween CustomHideAnimation() override;
    BackButtonHandlingType GetBackButtonActionType() override;

private:
    void AppendStars();
    void PlayNextLesson();
    void Skip();
    void StopSkipping();

    Ref<RewardsPanel> _rewardsPanel;
    Ref<StarsResultController> _starsResultController;
    Ref<Node> _wonView;
    Ref<Node> _lostView;
    float _minSkipInterval = 0.2f;

    SignalBus* _signals = nullptr;
    PlayerProgress* _progress = nullptr;
    PawloraLevelDataUtility* _levels = nullptr;
    Ref<TopBarPanelController> _topBar;
    Ref<ClickInterceptor> _clickInterceptor;
    Ref<TutorialController> _tutorials;

    bool _levelWon = false;
    bool _isTutorial = false;
    std::optional<Sequence> _customShowAnimation;
    std::vector<float> _sequencePartsStartTimes;
    std::optional<double> _lastSkipTime;
};

}  // namespace pawlora
