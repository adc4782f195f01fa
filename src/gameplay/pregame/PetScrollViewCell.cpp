/*
 * Shows one pet in a cell that can be given another later. UpdateContent swaps the pet's view and
 * follows its new mark, while UpdatePosition poses the cell and clears the mark once the cell is
 * selected. That change comes back through the subscription, which hides the indication and ends
 * its pulse.
 */
#include "gameplay/pregame/PetScrollViewCell.h"

#include "app/widgets/animation/CommonTweenAnimations.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "gameplay/pregame/PreGamePlayFactory.h"

namespace pawlora {

static const RegisterComponent<PetScrollViewCell> registerPetScrollViewCell{"PetScrollViewCell"};

constexpr std::string_view ScrollClip = "scroll";

void PetScrollViewCell::Describe(Fields& fields) {
    fields("button", _selectPetButton);
    fields("animator", _cellViewAnimator);
    fields("selection", _selectionImage);
    fields("petSpawnPoint", _petSpawnPoint);
    fields("newPetMark", _isNewPetIndication);
}

void PetScrollViewCell::Construct(PetTransformFactory& petFactory, ScrollViewContextPreGamePlay& context) {
    _petFactory = &petFactory;
    _context = &context;
    _selectPetButton->Clicked.Subscribe(*this, [this] { _context->OnPetCellPressed(*this); });
}

void PetScrollViewCell::UpdateContent(const PetCellData& data) {
    // The same pet again keeps its spawned view and its subscription.
    if (_currentPetData && _currentPetData->PetId == data.PetId) return;
    _currentPetData = data;
    _petSpawnPoint->DestroyChildren();
    _petFactory->Create(data.PetId, *_petSpawnPoint);

    // Must go before the next one is made, or the former pet's mark would still switch this cell's
    // indication.
    _hasBeenSeenSubscription.Cancel();
    SetNewPetIndicationActive(false);
    if (data.IsNewPet) {
        _hasBeenSeenSubscription = data.IsNewPet->Subscribe(*this, &PetScrollViewCell::SetNewPetIndicationActive);
    }
}

void PetScrollViewCell::UpdatePosition(float position) {
    // The position is a fraction of the clip: 0.5 on a clip of length 2 samples it at 1.
    _cellViewAnimator->Sample(ScrollClip, position * _cellViewAnimator->Length(ScrollClip));

    const bool isSelected = _context->SelectedIndexProperty.Value() == DataIndex;
    if (isSelected && _currentPetData && _currentPetData->IsNewPet) _currentPetData->IsNewPet->Set(false);
    _selectionImage->SetActive(isSelected);
}

void PetScrollViewCell::SetNewPetIndicationActive(bool active) {
    _isNewPetIndication->SetActive(active);
    if (!active) {
        CommonTweenAnimations::KillAndRewind(_newPetIndicationPulsing);
    } else if (!_newPetIndicationPulsing.IsActive()) {
        _newPetIndicationPulsing = CommonTweenAnimations::AnimatePulsing(_isNewPetIndication, 3, 0.1f, -1);
    }
}

}  // namespace pawlora
