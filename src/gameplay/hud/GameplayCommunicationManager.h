/*
 * Declares the component behind the messages over the board. Its labels, sounds and distances come
 * from scene data through Describe, its signals and config through Construct. The handlers are
 * private, since they run only as subscribers or from one another.
 */
#pragma once

#include <vector>

#include "app/audio/SoundCatalogue.h"
#include "app/localisation/LocalizationManager.h"
#include "contracts/Engine.h"
#include "contracts/GameplaySignals.h"
#include "contracts/PowerUpSignals.h"

namespace engine {
class Label;
class Particles;
}  // namespace engine

namespace pawlora {

class GameConfigModel;
class LocalizableText;

/// The short messages over the board. Each is a label that rests at scale 0.
class GameplayCommunicationManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signals, GameConfigModel& config);
    void Start() override;

private:
    void DisplayLevelCleared();
    void DisplayXMovesLeft();
    void DisplayAutoReshuffle();
    void Warn(LocalizableText& text);
    void DisplayEncouragingInformation(const ShowEncouragingInformationSignal& signal);
    void AnimateEncouragingInformation(std::string_view key);
    void DisplayMotivationalRoarPowerUpAnimation(const PowerUpSignals::DisplayMotivationalRoarPowerUpSignal& roar);
    // Static, so that the landing callback needs to capture only the rule and the number of moves.
    static void IncreaseMovesCountAfterSequence(int amountOfMovesToAdd);

    Ref<Node> _levelClearedText;
    Ref<Particles> _levelClearedParticles;
    Ref<LocalizableText> _informationText;
    Ref<LocalizableText> _reshuffleText;
    Ref<LocalizableText> _encouragingInformationText;
    Ref<Label> _motivationalRoarPowerUpText;
    // Both the place where the label for added moves flies to and the node that swells when it
    // lands.
    Ref<Node> _movesCounter;
    Ref<Node> _blink;
    SoundName _informativeSound;
    SoundName _encouragingSound;
    /// By kind of encouragement.
    std::vector<TextKey> _encourageInformation;
    float _encourageInformationXAxisOffScreenOffset = 10;
    // Counted downwards, since it is negated when the text is placed: 200 gives a local y of -200.
    float _encourageInformationYAxisPosition = 200;
    // The tilt on the way in; the way out uses its negative.
    float _encourageInformationRotationRatio = 10;
    // The blink runs from minus this to plus this.
    float _blinkXAxisPosition = 200;

    // Not owned, and null until Construct runs. The check for few moves reads it without a test.
    GameConfigModel* _config = nullptr;
};

}  // namespace pawlora
