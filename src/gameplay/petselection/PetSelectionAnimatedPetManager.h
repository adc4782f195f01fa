#pragma once

#include "gameplay/scene/GameplayAnimatedPetManager.h"

namespace pawlora {

/// A candidate for the first pet. The chosen one stays on as the pet beside the board.
class PetSelectionAnimatedPetManager final : public GameplayAnimatedPetManager {
public:
    void Describe(Fields& fields) override {
        GameplayAnimatedPetManager::Describe(fields);
        fields("selectionParent", _petSelectionParent);
    }

    /// Where the marker goes while this one is picked.
    Node& PetSelectionParent() const { return *_petSelectionParent; }

private:
    Ref<Node> _petSelectionParent;
};

}  // namespace pawlora
