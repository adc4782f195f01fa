/*
 * Plays the short messages over the board as tween sequences. Reshuffles, encouragements and added
 * moves arrive as signals, hooked up in Construct; reached goals and successful swaps arrive as
 * board events, hooked up in Start. The messages only animate, except the one for added moves,
 * whose sequence also pays the moves into the session when the label reaches the counter.
 */
#include "gameplay/hud/GameplayCommunicationManager.h"

#include "app/audio/AudioAssistant.h"
#include "app/config/GameConfigModel.h"
#include "app/localisation/LocalizableText.h"
#include "board/Project.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "engine/animation/Particles.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<GameplayCommunicationManager> registerCommunication{"GameplayCommunicationManager"};

void GameplayCommunicationManager::Describe(Fields& fields) {
    fields("levelCleared", _levelClearedText);
    fields("levelClearedParticles", _levelClearedParticles);
    fields("fewMoves", _informationText);
    fields("reshuffle", _reshuffleText);
    fields("encouragement", _encouragingInformationText);
    fields("addedMoves", _motivationalRoarPowerUpText);
    fields("movesCounter", _movesCounter);
    fields("blink", _blink);
    fields("informativeSound", _informativeSound);
    fields("encouragingSound", _encouragingSound);
    fields("encouragements", _encourageInformation);
    fields("encouragementMargin", _encourageInformationXAxisOffScreenOffset);
    fields("encouragementDepth", _encourageInformationYAxisPosition);
    fields("encouragementTilt", _encourageInformationRotationRatio);
    fields("blinkReach", _blinkXAxisPosition);
}

void GameplayCommunicationManager::Construct(SignalBus& signals, GameConfigModel& config) {
    using Self = GameplayCommunicationManager;
    // Kept as a plain pointer, so the config must outlive this component.
    _config = &config;
    signals.Subscribe<ShowAutoReshuffleSignal>(*this, &Self::DisplayAutoReshuffle);
    signals.Subscribe<ShowEncouragingInformationSignal>(*this, &Self::DisplayEncouragingInformation);
    signals.Subscribe<PowerUpSignals::DisplayMotivationalRoarPowerUpSignal>(
        *this, &Self::DisplayMotivationalRoarPowerUpAnimation);
}

void GameplayCommunicationManager::Start() {
    Project::events().onAllTargetsIsReached.Subscribe(*this, &GameplayCommunicationManager::DisplayLevelCleared);
    Project::events().onSwapSuccess.Subscribe(*this, &GameplayCommunicationManager::DisplayXMovesLeft);
}

void GameplayCommunicationManager::DisplayLevelCleared() {
    // The flag sits on the level's rule and is read and set in one step, so the message shows once
    // for a rule however often the event comes.
    if (std::exchange(SessionInfo::current()->rule->LevelClearedAlreadyShown, true)) return;

    _levelClearedParticles->Play();
    // Grows for half a second, holds for half and shrinks for half, which leaves the label at its
    // resting scale.
    Sequence(*this)
        .Append(ScaleTo(_levelClearedText, 1, 0.5f).Ease(Ease::OutBack))
        .AppendInterval(0.5f)
        .Append(ScaleTo(_levelClearedText, 0, 0.5f).Ease(Ease::InBack));
}

// The warning comes with as many moves left as one purchase would add.
void GameplayCommunicationManager::DisplayXMovesLeft() {
    const int moves = SessionInfo::current()->GetMovesCount();
    // Equal, not at most: if a purchase adds 5 moves, the warning shows at 5 and stays away at 4.
    if (moves != _config->GameConfig().OutOfMovesData.AmountOfMovesBought) return;

    _informationText->SetParameters({std::to_string(moves)});
    Warn(*_informationText);
}

void GameplayCommunicationManager::DisplayAutoReshuffle() {
    Warn(*_reshuffleText);
}

// Shared by the warnings about few moves and a reshuffle. The label is full size after 1 s, starts
// to shrink at 1.5 s and is gone at 2.5 s; the second turn, from 1.7 s for 0.8 s, ends together
// with the shrinking.
void GameplayCommunicationManager::Warn(LocalizableText& text) {
    AudioAssistant::Shot(_informativeSound);
    Sequence(*this)
        .Insert(0, ScaleTo(text, 1, 1).Ease(Ease::OutElastic))
        .Insert(0.2f, RotateTo(text, 10, 0.8f))
        .Insert(1.5f, ScaleTo(text, 0, 1).Ease(Ease::InBack))
        .Insert(1.7f, RotateTo(text, -20, 0.8f));
}

void GameplayCommunicationManager::DisplayEncouragingInformation(const ShowEncouragingInformationSignal& signal) {
    // During a tutorial there is neither sound nor text.
    if (SessionInfo::current()->TutorialActive.Value()) return;

    AudioAssistant::Shot(_encouragingSound);
    const auto kind = static_cast<size_t>(signal.Type);
    // A kind beyond the end of the list still has its sound, but no text.
    if (kind < _encourageInformation.size()) AnimateEncouragingInformation(_encourageInformation[kind]);
}

void GameplayCommunicationManager::AnimateEncouragingInformation(std::string_view key) {
    // On a screen 1080 wide with a margin of 10, the text travels from -1090 through 0 to 1090.
    const float offScreen = World::Current().ScreenSize().x + _encourageInformationXAxisOffScreenOffset;
    const float tilt = _encourageInformationRotationRatio;
    Node& text = _encouragingInformationText->GetNode();

    _encouragingInformationText->SetIDS(key);
    // The last run left the text off to the right at scale 0 and the blink at its far end, so
    // position, scale and blink are all put back before the tweens start.
    text.SetLocalPosition({-offScreen, -_encourageInformationYAxisPosition});
    text.SetScale(1);
    _blink->SetLocalPosition({-_blinkXAxisPosition, 0});

    // The text is in by 0.5 s, stays while the blink crosses until 1 s, and is out by 1.5 s. The
    // last step takes no time: it drops the text to its resting scale once it is off the screen.
    Sequence(*this)
        .Insert(0, LocalMoveXTo(text, 0, 0.5f).Ease(Ease::OutBack))
        .Insert(0.1f, RotateTo(text, tilt, 0.2f))
        .Insert(0.2f, ScaleTo(text, 1.2f, 0.3f))
        .Insert(0.5f, LocalMoveXTo(_blink, _blinkXAxisPosition, 0.5f))
        .Insert(1, LocalMoveXTo(text, offScreen, 0.5f).Ease(Ease::InBack))
        .Insert(1.1f, RotateTo(text, -tilt, 0.2f))
        .Insert(1.2f, ScaleTo(text, 1, 0.3f))
        .Insert(1.5f, ScaleTo(text, 0, 0));
}

void GameplayCommunicationManager::DisplayMotivationalRoarPowerUpAnimation(
    const PowerUpSignals::DisplayMotivationalRoarPowerUpSignal& roar) {
    const int moves = roar.AmountOfMovesToAdd;
    Node& label = _motivationalRoarPowerUpText->GetNode();
    _motivationalRoarPowerUpText->SetText(fmt::format("+{}", moves));
    // Without a button in the signal the label starts from wherever it already is.
    if (roar.PowerUpButtonTransform) label.SetPosition(roar.PowerUpButtonTransform->Position());
    label.SetScale(0);

    // The moves are paid for, so the level must not offer to sell more before they land. They are this level's alone.
    const Ref<LevelRule> rule = SessionInfo::current()->rule;
    rule->movesOnTheirWay += moves;
    // Holds the rule of the level in which the roar came. If that rule is gone when the label
    // lands, the moves are dropped and do not reach another level. Otherwise 3 moves leave the
    // pending count and join the session's count in the same callback.
    const auto land = [rule, moves] {
        if (!rule) return;
        rule->movesOnTheirWay -= moves;
        IncreaseMovesCountAfterSequence(moves);
    };

    // The label sets off at 1.3 s and arrives at 1.8 s. The moves land and the counter swells at
    // that same moment, so these times have to change together.
    Sequence(*this)
        .Insert(0.3f, ScaleTo(label, 0.7f, 0.5f).Ease(Ease::OutElastic))
        .Insert(1.3f, MoveTo(label, _movesCounter->Position(), 0.5f))
        .Insert(1.3f, ScaleTo(label, 0.3f, 0.4f))
        .Insert(1.7f, ScaleTo(label, 0, 0.1f))
        .Insert(1.8f, ScaleTo(_movesCounter, 1.3f, 0.2f).Ease(Ease::OutBack))
        .InsertCallback(1.8f, land)
        .Insert(2, ScaleTo(_movesCounter, 1, 0.2f));
}

void GameplayCommunicationManager::IncreaseMovesCountAfterSequence(int amountOfMovesToAdd) {
    // The count goes up before the event is raised, so its listeners already read the new number.
    SessionInfo::current()->IncreaseMovesCount(amountOfMovesToAdd);
    Project::events().OnAdditionalMovesPurchased.Invoke();
}

}  // namespace pawlora
