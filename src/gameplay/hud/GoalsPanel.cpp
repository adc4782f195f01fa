/*
 * Announces a level. When the panel is shown it waits a moment, turns the back key off and plays
 * the show sequence, which slides a banner in, pops each goal's counter and slides the banner out.
 * The end of the sequence signals the tutorial, starts the music and raises an event, at which the
 * panel turns the back key on again. The installer supplies the view, timings and sounds from
 * scene data.
 */
#include "gameplay/hud/GoalsPanel.h"

#include "app/audio/AudioAssistant.h"
#include "app/localisation/LocalizableText.h"
#include "app/windows/NativeButtonHandler.h"
#include "board/content/goals/TargetCounter.h"
#include "board/session/SessionInfo.h"
#include "contracts/GameplaySignals.h"
#include "contracts/TutorialSignals.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "gameplay/hud/DifficultyRenderer.h"
#include "gameplay/hud/TargetPanel.h"
#include "gameplay/scene/GameplaySceneInstaller.h"
#include "meta/rules/levels/LevelInfoContentManager.h"

namespace pawlora {

static const RegisterComponent<GoalsPanel> registerGoalsPanel{"GoalsPanel"};
static const RegisterComponent<GoalsPanelInstaller> registerGoalsPanelInstaller{"GoalsPanelInstaller"};

namespace {

constexpr float ShowDelay = 0.1f;
/// How far the goals slide on when the banner stops.
constexpr float Overrun = 30;

}  // namespace

void GoalsPanelView::Describe(Fields& fields) {
    fields("level", LevelLabel);
    fields("difficulty", LevelDifficultyRenderer);
    fields("targets", TargetPanel);
    fields("overlay", Overlay);
    fields("overlayColor", OverlayColor);
    fields("banner", Background);
    fields("panel", GoalsPanelObject);
}

void GoalsPanelAudioSettings::Describe(Fields& fields) {
    fields("show", ShowGoalsSound);
    fields("pops", GoalsPopupSounds);
}

void GoalsPanelShowSequence::Settings::Describe(Fields& fields) {
    fields("offset", Offset);
    fields("slideTime", SlideTime);
    fields("expositionTime", ExpositionTime);
    fields("expositionScale", ExpositionScale);
    fields("delay", Delay);
}

void GoalsPanelShowSequence::Play() {
    Node& banner = *_view.Background;
    // A banner 1000 wide with an offset of 100 starts at -1100 and later leaves at 1100.
    const float offScreen = banner.Size().x + _settings.Offset;
    banner.Child(0).SetActive(true);
    banner.SetLocalPosition({-offScreen, banner.LocalPosition().y});

    const Sequence sequence(*this);
    // A joined step starts together with the one before it, so the overlay has its colour halfway
    // through the slide. The goals move only after the banner has stopped.
    sequence.AppendInterval(_settings.Delay)
        .AppendCallback([this] { _audio.PlaySfx(_sounds.ShowGoalsSound); })
        .Append(LocalMoveXTo(banner, 0, _settings.SlideTime).Ease(Ease::Linear))
        .Join(ColorTo(*_view.Overlay, _view.OverlayColor, _settings.SlideTime / 2))
        .Append(LocalMoveXTo(_view.TargetPanel, Overrun, 0.2f).Ease(Ease::OutExpo))
        .Append(LocalMoveXTo(_view.TargetPanel, 0, 0.4f).Ease(Ease::OutBack))
        .AppendInterval(_settings.Delay);
    AppendCounterPops(sequence);
    // Finish runs once the banner is out, and the panel's node is switched off after that, as the
    // very last step.
    sequence.AppendInterval(_settings.Delay)
        .Append(LocalMoveXTo(banner, offScreen, _settings.SlideTime).Ease(Ease::InQuad))
        .Join(ColorAlphaTo(*_view.Overlay, 0, _settings.SlideTime / 2))
        .AppendCallback([this] { Finish(); })
        .OnComplete([this] { _view.GoalsPanelObject->SetActive(false); });
}

void GoalsPanelShowSequence::AppendCounterPops(const Sequence& sequence) {
    // The counters are set up while the sequence is being built, not when the pops play, because
    // the tweens need them as targets.
    const CounterList counters = _view.TargetPanel->SetupCounters();
    // The callbacks keep references to elements of this list, so it must not change while the
    // sequence plays.
    const std::vector<SoundName>& pops = _sounds.GoalsPopupSounds;
    for (size_t i = 0; i < counters.size(); ++i) {
        // With 2 sounds and 4 counters the indices are 0, 1, 1, 1. Without the test, an empty list
        // would make `size() - 1` wrap round.
        if (!pops.empty())
            sequence.AppendCallback([&pop = pops[std::min(i, pops.size() - 1)]] { AudioAssistant::Shot(pop); });
        // One loop up and one back return the counter to the scale it started from. Each takes
        // half the time: 0.2 s of 0.4 s.
        sequence.Append(ScaleTo(counters[i], _settings.ExpositionScale, _settings.ExpositionTime / 2)
                            .Ease(Ease::InQuad)
                            .Loops(2, LoopType::Yoyo));
    }
}

void GoalsPanelShowSequence::Finish() {
    // Fired before the routine starts, so a tutorial that begins on this signal is already active
    // when ShowLevelEffects first looks.
    _signals.Fire<ShowLevelTutorialSignal>();
    StartRoutine(ShowLevelEffects());
    _audio.PlayMusic(_gameplaySounds.GameplayMusic);
    SequenceFinishedAction.Invoke();
}

// Looks once a frame and holds the effect back until no tutorial is active; without one there is
// no wait.
Routine GoalsPanelShowSequence::ShowLevelEffects() {
    while (SessionInfo::current()->TutorialActive.Value()) co_yield NextFrame;
    _signals.Fire(ActivateAntiGravitationEffectSignal{.IsActive = true});
}

void GoalsPanel::Construct(LevelInfoContentManager& levelInfo, GoalsPanelView& view,
                           GoalsPanelShowSequence& showSequence, NativeButtonHandler& backButton) {
    _levelInfo = &levelInfo;
    _view = &view;
    _showSequence = showSequence;
    _backButton = backButton;
    showSequence.SequenceFinishedAction.Subscribe(*this, &GoalsPanel::OnPanelSequenceFinished);
}

void GoalsPanel::OnEnable() {
    UiPanel::OnEnable();
    // The title depends on the level being played, so without a session it is left as it is.
    if (!SessionInfo::current()) return;
    UpdateLevelNumberAndDifficulty(_levelInfo->PrepareLevelInfoLabelContent(), *_view->LevelLabel,
                                   *_view->LevelDifficultyRenderer);
}

void GoalsPanel::OnDestroy() {
    UiPanel::OnDestroy();
    // If the panel is destroyed in the middle of the show, the finished event can no longer reach
    // it, so the back key is returned here.
    OnPanelSequenceFinished();
}

void GoalsPanel::SetVisible(bool visible, bool immediate) {
    GetNode().SetActive(visible);
    // An immediate show only activates the node: no announcement plays and the back key stays on.
    if (visible && !immediate) After(ShowDelay, [this] { ShowGoalsPanel(); });
}

void GoalsPanel::ShowGoalsPanel() {
    // Records that this panel owes the handler one enabling.
    _holdsBackKey = true;
    _backButton->DisableBackButtonHandling();
    _showSequence->Play();
}

void GoalsPanel::OnPanelSequenceFinished() {
    // Both the end of the show and destruction come here; the exchange lets only the first of them
    // enable the key. The handler is tested because it can be null at destruction.
    if (std::exchange(_holdsBackKey, false) && _backButton) _backButton->EnableBackButtonHandling();
}

void GoalsPanelInstaller::Describe(Fields& fields) {
    fields("view", _view);
    fields("animation", _animation);
    fields("sounds", _audio);
}

// The three instances are constructor arguments of the sequence bound after them. It also needs
// the signal bus, the audio assistant and the gameplay sounds from the scope.
void GoalsPanelInstaller::InstallBindings(Scope& scope) {
    scope.BindInstance(_view);
    scope.BindInstance(_animation);
    scope.BindInstance(_audio);
    scope.Bind<GoalsPanelShowSequence>();
}

}  // namespace pawlora
