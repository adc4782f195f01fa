/*
 * Decides which clips a pet's skeleton plays and tracks its present state. Signals, evolutions and
 * direct calls pass through TrySettingAnimation, which drops requests for another pet or for the
 * state already on, and then through SetAnimation, which plays or queues clips. The skeleton
 * reports back: completed clips change the skin, run the evolution callback and lead back to idle,
 * while clip events drive the particles. Until SetPetAnimationData has supplied a skeleton,
 * requests are dropped.
 */
#include "pets/views/PetAnimationController.h"

namespace pawlora {

namespace {

constexpr float DefaultMix = 0.2f;
// Indexed by the enum's value, so Action0 to Action2 must be 0 to 2, in this order.
constexpr std::array Actions{"action_1", "action_2", "action_3"};

// Intro plays once and Loop repeats after it; Exit is queued only when Idle is asked for.
struct Emotion {
    AnimationType Type;
    const char* Intro;
    const char* Loop;
    const char* Exit;
};

constexpr Emotion Emotions[] = {
    {AnimationType::Happy, "happy_event", "happy_idle", "happy_out"},
    {AnimationType::Sad, "sad_event", "sad_idle", "sad_out"},
    {AnimationType::Nervous, "nervous_event", "nervous_idle", "nervous_out"},
};

const Emotion* EmotionOf(AnimationType type) {
    const auto found = std::ranges::find(Emotions, type, &Emotion::Type);
    return found == std::end(Emotions) ? nullptr : found;
}

bool IsAction(AnimationType type) {
    return type >= AnimationType::Action0 && type <= AnimationType::Action2;
}

// Wraps around: Action2 gives (2 + 1) % 3 = 0, which is Action0.
AnimationType NextAction(AnimationType action) {
    return static_cast<AnimationType>((static_cast<size_t>(action) + 1) % Actions.size());
}

}  // namespace

static const RegisterComponent<PetAnimationController> registerPetAnimationController{"PetAnimationController"};

void PetAnimationController::Describe(Fields& fields) {
    fields("evolutionParticles", _petEvolutionParticlesAnimation);
}

void PetAnimationController::Construct(SignalBus& signalBus) {
    signalBus.Subscribe<PlayPetAnimationSignal>(*this, &PetAnimationController::OnPlayPetAnimationSignal);
}

void PetAnimationController::SetPetAnimationData(Skeleton& skeleton, int petId) {
    _petId = petId;
    _petAnimation = skeleton;
    skeleton.SetDefaultMix(DefaultMix);
    // Clips made to follow each other get a mix of 0 in place of the default 0.2, so they join
    // without blending.
    skeleton.SetMix(LEVEL_UP_START, LEVEL_UP_END, 0);
    for (const Emotion& emotion : Emotions) {
        skeleton.SetMix(emotion.Intro, emotion.Loop, 0);
        skeleton.SetMix(emotion.Loop, emotion.Exit, 0);
    }
    // Ends the subscriptions to the former skeleton, whose clips would otherwise go on changing
    // the state kept here.
    _skeletonHandlers.End();
    skeleton.Completed.Subscribe(_skeletonHandlers,
                                 [this](const Skeleton::Entry& entry) { OnAnimationComplete(entry); });
    skeleton.EventReached.Subscribe(_skeletonHandlers, [this](const ClipEvent& event) { OnAnimationEvent(event); });
    skeleton.Play(IDLE, true);
}

void PetAnimationController::TrySettingAnimation(AnimationType type, int petId) {
    if (!_petAnimation || petId != _petId || type == _currentAnimation) return;
    if (IsAction(type) && IsAction(_currentAnimation)) return;
    // Asking for the same action again moves on to the next. After Action0 and a return to idle, a
    // request for Action0 plays Action1; a third one plays Action0, as Action1 was the last
    // called.
    SetAnimation(IsAction(type) && type == _lastCalledType ? NextAction(type) : type);
}

void PetAnimationController::PlayEvolveAnimation(std::string skinName, std::function<void()> onCompleted) {
    // Skin and callback are stored before the request, as they are used later, when the level-up
    // clips complete.
    _petSkin = std::move(skinName);
    _afterEvolveAnimation = std::move(onCompleted);
    TrySettingAnimation(AnimationType::LevelUP, _petId);
}

void PetAnimationController::OnLevelUpAnimationEnd() {
    // Emptied before the call, so it runs once and a callback stored from inside it is kept.
    if (const auto callback = std::exchange(_afterEvolveAnimation, nullptr)) callback();
}

void PetAnimationController::OnPlayPetAnimationSignal(const PlayPetAnimationSignal& signal) {
    TrySettingAnimation(signal.AnimationType, signal.PetId);
}

void PetAnimationController::SetAnimation(AnimationType type) {
    switch (type) {
        case AnimationType::Action0:
        case AnimationType::Action1:
        case AnimationType::Action2:
            if (_currentAnimation == AnimationType::Idle) PlayFromRest(Actions[static_cast<size_t>(type)]);
            break;
        case AnimationType::Happy:
        case AnimationType::Sad:
        case AnimationType::Nervous:
            _petAnimation->Play(EmotionOf(type)->Intro);
            _petAnimation->Queue(EmotionOf(type)->Loop, true);
            break;
        case AnimationType::Idle:
            // Queued, not played, so that the emotion's loop gives way to its exit clip before
            // idle begins.
            if (const Emotion* emotion = EmotionOf(_currentAnimation)) _petAnimation->Queue(emotion->Exit);
            _petAnimation->Queue(IDLE, true);
            break;
        case AnimationType::Pleased:
            if (_currentAnimation != AnimationType::Nervous) PlayFromRest(PLEASED);
            break;
        case AnimationType::LevelUP:
            PlayFromRest(LEVEL_UP_START);
            _petAnimation->Queue(LEVEL_UP_END);
            break;
        case AnimationType::LevelUpEnd: PlayFromRest(LEVEL_UP_END); break;
        default: throw std::out_of_range("There is no such pet animation");
    }
    _currentAnimation = _lastCalledType = type;
}

void PetAnimationController::PlayFromRest(std::string_view animation) {
    _petAnimation->Clear();
    _petAnimation->Play(animation);
}

void PetAnimationController::OnAnimationComplete(const Skeleton::Entry& entry) {
    // The skin changes at the seam between the two level-up clips, once the first has ended.
    if (entry.Animation == LEVEL_UP_START && !_petSkin.empty()) ChangePetSkin(_petSkin);
    if (entry.Animation == LEVEL_UP_END) OnLevelUpAnimationEnd();
    // Idle follows only a clip that neither repeats nor has a successor. The skeleton is checked
    // here because the callback above may have removed it.
    if (entry.Loops || entry.HasNext || !_petAnimation) return;
    _petAnimation->Queue(IDLE, true);
    // Set directly, so _lastCalledType still names the action and TrySettingAnimation can move on
    // from it.
    _currentAnimation = AnimationType::Idle;
}

void PetAnimationController::OnAnimationEvent(const ClipEvent& event) {
    // The particles are optional; without them the pet evolves all the same.
    if (!_petEvolutionParticlesAnimation) return;
    if (event.Name == PARTICLE_EVOLUTION_START) _petEvolutionParticlesAnimation->Play(LEVEL_UP_START);
    if (event.Name == PARTICLE_EVOLUTION_END) _petEvolutionParticlesAnimation->Play(LEVEL_UP_END);
}

}  // namespace pawlora
