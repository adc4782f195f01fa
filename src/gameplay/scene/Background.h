#pragma once

#include "app/widgets/UiPanel.h"
#include "contracts/PetSignals.h"

namespace engine {
class Image;
}

namespace pawlora {

class GameplayPanelsController;
class PawloraLevelDataUtility;

/// The scenery of the chapter that is being played.
class BackgroundPanel : public UiPanel {
public:
    void Describe(Fields& fields) override;
    void Construct(PawloraLevelDataUtility& levels);

private:
    Ref<Image> _backgroundImage;
};

/// Brings the pet forward to stand over the level's rewards, and back again.
class ResultScreenBackgroundAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signals);

    void PlayResultAnimationIn();
    void PlayResultAnimationOut() { Play(Vec2(1), 0); }

private:
    void Play(Vec2 scale, float petY);

    Ref<Node> _rootTransform;
    Ref<Node> _petTransform;
    Vec2 _scaleOnResultScreen{1};
    float petPositionY = 0;
    float _petYUnderTopBar = 0;
    float _animationDuration = 0.5f;
};

/// Zooms the scenery in on the pet and out again, for whoever asks.
class PetEvolveController : public Object {
public:
    PetEvolveController(GameplayPanelsController& panels, SignalBus& signals);

private:
    void ZoomIn(const ZoomInAnimalSignal& signal);
    void ZoomOut(const ZoomOutAnimalSignal& signal);
    void Zoom(Vec2 position, Vec2 scale, std::function<void()> onComplete);

    GameplayPanelsController& _panels;
    Vec2 _startPosition{0};
    Vec2 _startScale{1};
};

}  // namespace pawlora
