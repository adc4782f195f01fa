/*
 * Turns a signal into a repeated show of waves, one effect for each path of the board's extension.
 * Activation starts a show at once and then a timer; deactivation or a level start ends both the
 * timer and the waves still running. The list of effects holds references that may go empty, since
 * an effect can end by itself.
 */
#include "board/content/effects/AntiGravitationEffectManager.h"

#include "board/Project.h"
#include "board/content/effects/AntigravitationEffect.h"
#include "board/field/Slot.h"
#include "contracts/GameplaySignals.h"
#include "engine/core/Random.h"

namespace pawlora {

static constexpr int ShortestPause = 10;
static constexpr int LongestPause = 14;

void AntiGravitationEffectManager::Initialize() {
    _signals.Subscribe<ActivateAntiGravitationEffectSignal>(*this, &AntiGravitationEffectManager::Activate);
    Project::events().OnLevelStart.Subscribe(*this, &AntiGravitationEffectManager::Stop);
}

void AntiGravitationEffectManager::Activate(const ActivateAntiGravitationEffectSignal& signal) {
    signal.IsActive ? Init() : Stop();
}

void AntiGravitationEffectManager::Init() {
    const auto extensions = ILiveContent::GetAll<AntiGravitation>();
    if (extensions.empty()) return;

    // The repetition belongs to the extension, and so ends with its board.
    AntiGravitation& extension = *extensions.front();
    // Without this, a second activation would leave two timers running side by side.
    _repetition.Stop();
    StartAntiGravitationAnimation(extension);
    // Drawn once per activation, so the interval stays the same until the next Init.
    const float pause = Random::Cosmetic().Range(ShortestPause, LongestPause + 1);
    // The timer lives with the extension and may outlast the manager, hence the check of `self`
    // before use.
    _repetition = extension.Every(pause, [self = Ref(this), &extension] {
        if (self) self->StartAntiGravitationAnimation(extension);
    });
}

void AntiGravitationEffectManager::Stop() {
    _repetition.Stop();
    // The exchange empties the member first, so nothing that Kill sets off can meet the old list.
    for (const auto& effect : std::exchange(_effects, {})) {
        if (effect) effect->Kill();
    }
}

void AntiGravitationEffectManager::StartAntiGravitationAnimation(AntiGravitation& extension) {
    // Drops the effects that have already ended; otherwise the list would grow with each
    // repetition.
    std::erase_if(_effects, [](const auto& effect) { return !effect; });
    for (const EffectPath& path : extension.EffectPaths()) {
        _effects.push_back(Content::Emit<AntigravitationEffect>());
        _effects.back()->SetPath(path);
    }
}

}  // namespace pawlora
