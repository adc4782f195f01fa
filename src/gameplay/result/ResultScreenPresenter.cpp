/*
 * Runs the show at the end of a level as one sequence: the stars of a win, then either the rewards
 * or the step to the next lesson. Setup has to come before the show, since it decides which parts
 * are added. Each part notes its start in a shared list of times, and a tap jumps to the next of
 * them. The rewards panel's controller does the paying and the leaving.
 */
#include "gameplay/result/ResultScreenPresenter.h"

#include <algorithm>

#include "app/windows/ClickInterceptor.h"
#include "contracts/GameplaySignals.h"
#include "contracts/WindowSignals.h"
#include "gameplay/result/RewardsPanel.h"
#include "gameplay/result/StarsResultController.h"
#include "gameplay/tutorials/TutorialController.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "meta/topbar/TopBarPanelController.h"
#include "state/PlayerProgress.h"

namespace pawlora {

static const RegisterComponent<ResultScreenPresenter> registerResultScreen{"ResultScreenPresenter"};

namespace {

// With a next level of 6 the back key does nothing; from 7 on it acts as the map button.
constexpr int FirstLevelLeftByBackKey = 7;
/// A skip stops this short of a part, so that the part's first callbacks run in their own frame.
constexpr float SkipMargin = 0.001f;

}  // namespace

void ResultScreenPresenter::Describe(Fields& fields) {
    WindowView::Describe(fields);
    fields("rewards", _rewardsPanel);
    fields("stars", _starsResultController);
    fields("wonView", _wonView);
    fields("lostView", _lostView);
    fields("minSkipInterval", _minSkipInterval);
}

void ResultScreenPresenter::Construct(SignalBus& signals, PlayerProgress& progress, TopBarPanelController& topBar,
                                      PawloraLevelDataUtility& levels, ClickInterceptor& clickInterceptor,
                                      TutorialController& tutorials) {
    _tutorials = tutorials;
    _signals = &signals;
    _progress = &progress;
    _topBar = topBar;
    _levels = &levels;
    _clickInterceptor = clickInterceptor;
}

void ResultScreenPresenter::Setup(const ResultWindowData& data) {
    _levelWon = data.LevelWon;
    // Progress hasn't moved on yet, so the level after the one just played is one further: with a
    // next level of 3, this asks about level 4.
    _isTutorial = _levels->IsTutorialLevel(_progress->NextLevelNumber.Value() + 1);
    _wonView->SetActive(_levelWon);
    _lostView->SetActive(!_levelWon);
    if (!_levelWon) _starsResultController->ScaleDownStarsIfLevelLost();

    _rewardsPanel->Controller().SetupData(data);
    // Comes after SetupData, which gives the panel the data of this result.
    _rewardsPanel->Controller().PrepareObjectsForAnimation();
}

void ResultScreenPresenter::OnDestroy() {
    WindowView::OnDestroy();
    StopSkipping();
}

Tween ResultScreenPresenter::CustomShowAnimation() {
    // The window shows again when one that covered it closes, and then its stars are gone already.
    if (_customShowAnimation) return _rewardsPanel->Controller().ShowAgain();

    // Filling the optional also marks the show as built, which the check above relies on.
    const Sequence& show = _customShowAnimation.emplace(*this);
    _clickInterceptor->AddClickListener(*this, [this] { Skip(); });
    if (_levelWon) AppendStars();
    if (_isTutorial) {
        show.AppendCallback([this] { PlayNextLesson(); });
    } else {
        // Gets the same list that the stars have written to, so the times stay in rising order, as
        // Skip needs.
        _rewardsPanel->Controller().AnimateRewards(_sequencePartsStartTimes, show);
    }
    return show.AppendCallback([this] { StopSkipping(); });
}

void ResultScreenPresenter::AppendStars() {
    using enum TopBarPanelVisibleType;
    const Sequence& show = *_customShowAnimation;
    const TopBarPanelVisibleType afterLessons = _isTutorial ? Hide : Show;

    _starsResultController->SetupSequence();
    show.Append(_topBar->AnimateShowTopBarPanel(afterLessons, afterLessons, Show, Hide, true));
    // Taken after the top bar's part has been added, so that the first skip lands where the stars
    // begin.
    _sequencePartsStartTimes.push_back(show.Duration());
    _starsResultController->AnimateStars(_sequencePartsStartTimes, show);
}

void ResultScreenPresenter::PlayNextLesson() {
    _signals->Fire<PlayLevelSignal>();
    // The call comes from inside the window's own show, so closing waits for the next frame.
    OnNextFrame([this] { _signals->Fire<CloseWindowSignal>(); });
}

void ResultScreenPresenter::Skip() {
    // A tap that comes too soon is ignored and doesn't lengthen the wait.
    if (_lastSkipTime && Time::Now() - *_lastSkipTime < _minSkipInterval) return;
    _lastSkipTime = Time::Now();

    const float now = _customShowAnimation->Elapsed();
    // With parts at 0.5, 1.2 and 2.0 and the show at 0.6, a tap goes to 1.199. The margin is taken
    // off in the comparison too, or the next tap would find 1.2 again and stay there. After the
    // last start a tap does nothing.
    const auto next =
        std::ranges::find_if(_sequencePartsStartTimes, [now](float start) { return start - SkipMargin > now; });
    if (next != _sequencePartsStartTimes.end()) _customShowAnimation->Goto(*next - SkipMargin);
}

// Called when the show ends and again when the window is destroyed, which also covers a window
// that goes before its show is over.
void ResultScreenPresenter::StopSkipping() {
    if (_clickInterceptor) _clickInterceptor->RemoveClickListener(*this);
}

Tween ResultScreenPresenter::CustomHideAnimation() {
    return Sequence(*this).Append(_topBar->AnimateHideTopBarPanel(true)).Join(_rewardsPanel->HideAnimation());
}

BackButtonHandlingType ResultScreenPresenter::GetBackButtonActionType() {
    const bool isShowOver = _customShowAnimation && _customShowAnimation->IsDone();
    if (!_tutorials->IsTutorialActive() && isShowOver &&
        _progress->NextLevelNumber.Value() >= FirstLevelLeftByBackKey) {
        _rewardsPanel->Controller().OnGoToMapButtonClick();
    }
    // The key is blocked in every case: leaving goes through the map button's handler, which pays
    // the rewards first.
    return BackButtonHandlingType::Block;
}

}  // namespace pawlora
