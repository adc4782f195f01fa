/*
 * Moves the scenery behind the board in answer to signals. The end of a level, its start and the
 * two result signals all lead to one Play, which tweens the root's scale and the pet's height over
 * the same time. The zoom on the pet works on the whole background node instead, and remembers
 * where that node stood, so a zoom in has to come before the zoom out that undoes it. The board's
 * picture is set once, at construction.
 */
#include "gameplay/scene/Background.h"

#include "contracts/GameplaySignals.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "gameplay/scene/GameplayPanelsController.h"
#include "gameplay/scene/GameplayScene.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"

namespace pawlora {

static const RegisterComponent<BackgroundPanel> registerBackgroundPanel{"BackgroundPanel"};
static const RegisterComponent<ResultScreenBackgroundAnimation> registerResultBackground{
    "ResultScreenBackgroundAnimation"};

namespace {

constexpr float ZoomDuration = 2;

}  // namespace

void BackgroundPanel::Describe(Fields& fields) {
    UiPanel::Describe(fields);
    fields("image", _backgroundImage);
}

void BackgroundPanel::Construct(PawloraLevelDataUtility& levels) {
    _backgroundImage->SetSprite(levels.BoardBackground());
}

void ResultScreenBackgroundAnimation::Describe(Fields& fields) {
    fields("root", _rootTransform);
    fields("pet", _petTransform);
    fields("scale", _scaleOnResultScreen);
    fields("petY", petPositionY);
    fields("petYUnderTopBar", _petYUnderTopBar);
    fields("duration", _animationDuration);
}

void ResultScreenBackgroundAnimation::Construct(SignalBus& signals) {
    // The top bar comes down for the stars where the pet's head was.
    signals.Subscribe<LevelCompletedSignal>(*this, [this] { Play(Vec2(1), _petYUnderTopBar); });
    // A new level brings the root back to scale 1 and the pet to height 0, whichever of the two
    // poses the last result left behind.
    signals.Subscribe<LevelStartedSignal>(*this, &ResultScreenBackgroundAnimation::PlayResultAnimationOut);
    signals.Subscribe<GameplayBackgroundResultAnimateIn>(*this,
                                                         &ResultScreenBackgroundAnimation::PlayResultAnimationIn);
    signals.Subscribe<GameplayBackgroundResultAnimateOut>(*this,
                                                          &ResultScreenBackgroundAnimation::PlayResultAnimationOut);
}

// The zoom is set for a portrait screen. A wider one has its backdrop enlarged already to cover the width, and
// zooming further on top of that would show little more than a blur of leaves: it zooms only as far as the
// portrait screen would.
void ResultScreenBackgroundAnimation::PlayResultAnimationIn() {
    const Vec2 screen = World::Current().ScreenSize();
    // A screen of 1200 by 1600 has a ratio of 0.75, so the widening is 0.75 / 0.5625 = 1.333 and a
    // scale of 2 becomes 1.5. A scale of 1.2 would become 0.9 and is held at 1, so the scenery
    // does not shrink. A screen narrower than the reference has a widening of 1 and gets the full
    // scale.
    const float widening = std::max(1.0f, screen.x / screen.y / GameplayCanvasScaler::REFERENCE_RATIO);
    Play(glm::max(Vec2(1), _scaleOnResultScreen / widening), petPositionY);
}

void ResultScreenBackgroundAnimation::Play(Vec2 scale, float petY) {
    ScaleTo(_rootTransform, scale, _animationDuration).Ease(Ease::Linear);
    AnchoredMoveYTo(_petTransform, petY, _animationDuration).Ease(Ease::Linear);
}

PetEvolveController::PetEvolveController(GameplayPanelsController& panels, SignalBus& signals) : _panels(panels) {
    signals.Subscribe<ZoomInAnimalSignal>(*this, &PetEvolveController::ZoomIn);
    signals.Subscribe<ZoomOutAnimalSignal>(*this, &PetEvolveController::ZoomOut);
}

void PetEvolveController::ZoomIn(const ZoomInAnimalSignal& signal) {
    // Read before the tween starts, since Zoom changes these very values and ZoomOut has no other
    // record of them.
    _startPosition = _panels.BackgroundTransform().LocalPosition();
    _startScale = _panels.BackgroundTransform().Scale();
    Zoom(signal.TargetBackroundPos, signal.TargetBackgroundScale, signal.OnComplete);
}

void PetEvolveController::ZoomOut(const ZoomOutAnimalSignal& signal) {
    Zoom(_startPosition, _startScale, signal.OnComplete);
}

void PetEvolveController::Zoom(Vec2 position, Vec2 scale, std::function<void()> onComplete) {
    Node& background = _panels.BackgroundTransform();
    // The scaling is joined to the move, so the two run side by side, and the easing is set on the
    // sequence as a whole.
    const Tween zoom = Sequence(*this)
                           .Append(LocalMoveTo(background, position, ZoomDuration))
                           .Join(ScaleTo(background, scale, ZoomDuration))
                           .Ease(Ease::OutBack);
    if (onComplete) zoom.OnComplete(std::move(onComplete));
}

}  // namespace pawlora
