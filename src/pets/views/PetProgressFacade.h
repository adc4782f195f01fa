#pragma once

#include "contracts/Engine.h"
#include "contracts/IResourcePresenter.h"
#include "engine/tween/Tween.h"

namespace pawlora {

class PetProgressModel;
class PetProgressViewPresenter;

/// A pet's level and its cards towards the next one. A bar inside a widget about some pet shows that pet; any other
/// shows the template's `petId` or, with `useCurrentPetId`, the selected pet. Its animations read what they need when
/// they are asked for, and play by themselves unless a sequence adopts them.
class PetProgressFacade : public Component, public IResourcePresenter {
public:
    static Ref<PetProgressFacade> Create(Node& parent, int petId);

    void Describe(Fields& fields) override;
    void Construct(Scope& scope);

    /// Both go back to the player's own data.
    void UpdateByPetId(int petId);
    void UpdatePetProgress();
    /// From here on added cards are only shown.
    void SavePetCardsState();
    void AddCards(int amount);

    /// These two change no data.
    Tween GetAddCardSequence(int cards, float duration);
    Tween GetLevelUpSequence(float duration, float interval);
    /// Commits the stage-up at its end, even if the bar is gone by then.
    Tween GetRefillProgressAfterLevelUpSequence(float duration);

    Node& GetResourceTransform() override { return GetNode(); }
    void AddResourceToCounter(int amount, float duration) override;

private:
    void ShowPetProgress();
    Tween AnimateProgress(int from, int to, int max, float duration, bool punch);
    Tween AnimateFlashingFillImageMaterial(float start, float end, float duration);

    bool _useCurrentPetId = false;
    int _petId = -1;
    Ref<PetProgressViewPresenter> _view;
    /// Shared with a stage-up that is under way.
    std::shared_ptr<PetProgressModel> _model;
    Tween _punchScaleSequence;
};

}  // namespace pawlora
