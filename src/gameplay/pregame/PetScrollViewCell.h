#pragma once

#include "contracts/Engine.h"
#include "engine/tween/Tween.h"
#include "gameplay/pregame/PetCellData.h"

namespace engine {
class Button;
class ClipPlayer;
}  // namespace engine

namespace pawlora {

class PetScrollViewCell;
class PetTransformFactory;

/// What the carousel and its cells share.
struct ScrollViewContextPreGamePlay {
    Observable<int> SelectedIndexProperty;
    Event<PetScrollViewCell&> PressedPetProperty;

    void OnPetCellPressed(PetScrollViewCell& cell) { PressedPetProperty.Invoke(cell); }
};

/// One pet's figure in the carousel. Its look is the clip "scroll", sampled at its place along the row.
class PetScrollViewCell : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(PetTransformFactory& petFactory, ScrollViewContextPreGamePlay& context);

    void UpdateContent(const PetCellData& data);
    /// From 0 at the left end to 1 at the right. Being selected clears the pet's mark as new.
    void UpdatePosition(float position);

    int DataIndex = 0;

private:
    void SetNewPetIndicationActive(bool active);

    Ref<Button> _selectPetButton;
    Ref<ClipPlayer> _cellViewAnimator;
    Ref<Node> _selectionImage;
    Ref<Node> _petSpawnPoint;
    Ref<Node> _isNewPetIndication;

    PetTransformFactory* _petFactory = nullptr;
    ScrollViewContextPreGamePlay* _context = nullptr;
    std::optional<PetCellData> _currentPetData;
    Subscription _hasBeenSeenSubscription;
    Tween _newPetIndicationPulsing;
};

}  // namespace pawlora
