#pragma once

#include "gameplay/pregame/PreGamePlayFactory.h"

namespace pawlora {

/// What stands above and below one pet.
struct PreGamePlayDescription {
    Ref<Node> TopDescription;
    Ref<Node> BottomDescription;

    /// Safe to repeat.
    void Dispose() const;
};

/// Keeps at most one pet's description on screen.
class PetDescriptionController {
public:
    PetDescriptionController(TopDescriptionFactory& top, BottomDescriptionFactory& bottom,
                             PreGameplaySettings& settings)
        : _topFactory(top), _bottomFactory(bottom), _settings(settings) {}

    /// Does nothing for the pet that was shown last, even if it has been hidden since.
    void ShowDescriptionFor(int petId);
    void HideDescriptionFor(int /*petId*/) { _visibleDescription.Dispose(); }

private:
    const TopDescriptionFactory& _topFactory;
    const BottomDescriptionFactory& _bottomFactory;
    const PreGameplaySettings& _settings;
    std::optional<int> _visiblePetId;
    PreGamePlayDescription _visibleDescription;
};

}  // namespace pawlora
