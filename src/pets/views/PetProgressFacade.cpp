/*
 * Joins the model, which knows a pet's cards and level, to the view that draws them. Binding picks
 * the pet and redraws the bar at once, while the animations take their start and end values from
 * the model when they are requested and then drive only the view. A full stage-up plays the
 * level-up sequence first and the refill after it, since the model keeps its old level and cards
 * until the refill's last callback.
 */
#include "pets/views/PetProgressFacade.h"

#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/views/PetProgressModel.h"
#include "pets/views/PetProgressViewPresenter.h"
#include "pets/views/ShownPet.h"
#include "state/PlayerPets.h"
#include "state/PlayerResources.h"

namespace pawlora {

namespace {

constexpr float FlashingNeutralValue = 1;
constexpr float FlashingMinimalValue = 0.2f;
constexpr float FlashingMaximumValue = 2;

}  // namespace

static const RegisterComponent<PetProgressFacade> registerPetProgressFacade{"PetProgressFacade"};

Ref<PetProgressFacade> PetProgressFacade::Create(Node& parent, int petId) {
    return TemplateRef("Pets/PetProgress").Instantiate<PetProgressFacade>(parent, About(petId));
}

void PetProgressFacade::Describe(Fields& fields) {
    fields("view", _view);
    fields("useCurrentPetId", _useCurrentPetId);
    fields("petId", _petId);
}

void PetProgressFacade::Construct(Scope& scope) {
    _model = scope.Create<PetProgressModel>();
    const ShownPet* pet = scope.TryResolve<ShownPet>();
    // The flag is looked at first, so it wins even over a pet found in the scope. That pet in turn
    // wins over the template's id.
    _useCurrentPetId ? _model->BindToCurrentPet() : _model->Bind(pet ? pet->Id : _petId);
    ShowPetProgress();
}

void PetProgressFacade::UpdateByPetId(int petId) {
    _model->Bind(petId);
    ShowPetProgress();
}

void PetProgressFacade::UpdatePetProgress() {
    // Binding the same id again drops a copy made by SavePetCardsState and shows the player's
    // record.
    UpdateByPetId(_model->PetId());
}

void PetProgressFacade::SavePetCardsState() {
    _model->SavePetCardsState();
}

void PetProgressFacade::AddCards(int amount) {
    _model->AddCards(amount);
}

Tween PetProgressFacade::GetAddCardSequence(int cards, float duration) {
    const int initial = _model->GetCardsAmount();
    // With 5 cards and 3 to add, the bar runs from 6 to 8, so the first new card shows from the
    // start.
    return AnimateProgress(initial + 1, initial + cards, _model->CardsNeeded(), duration, true);
}

Tween PetProgressFacade::GetLevelUpSequence(float duration, float interval) {
    const int need = _model->CardsNeeded();
    return Sequence(*this)
        .Append(AnimateFlashingFillImageMaterial(FlashingNeutralValue, FlashingMinimalValue, 0.4f))
        .Append(AnimateProgress(need, 0, need, duration, false))
        .AppendInterval(interval)
        .Append(_view->UpdateLevelWithAnimation(_model->GetLevel() + 1))
        .OnComplete([this] { _view->SetFillBrightness(FlashingNeutralValue); });
}

Tween PetProgressFacade::GetRefillProgressAfterLevelUpSequence(float duration) {
    // The cards are not yet paid at this point, so the price is taken off here: 12 cards at a need
    // of 10 leave 2, shown against the need of the next level.
    const int leftOver = _model->GetCardsAmount() - _model->CardsNeeded();
    // The world owns the sequence and the callback holds the model instead of `this`, so neither
    // depends on the bar's life.
    return Sequence(World::Current())
        .Append(AnimateProgress(0, leftOver, _model->CardsNeededAfterStageUp(), duration, false))
        .AppendCallback([model = _model] { model->DoTheStageUp(); });
}

void PetProgressFacade::AddResourceToCounter(int amount, float duration) {
    // Has to come before AddCards, as it reads the present count: after it, 5 cards and 3 more
    // would run from 9 to 11 instead of 6 to 8.
    GetAddCardSequence(amount, duration);
    AddCards(amount);
}

void PetProgressFacade::ShowPetProgress() {
    // Without data the model's level is 0, but the bar shows a pet that is not owned at level 1.
    _view->UpdateLevel(_model->HasPetData() ? _model->GetLevel() : 1);
    _view->UpdateCards(static_cast<float>(_model->GetCardsAmount()), _model->CardsNeeded());
}

Tween PetProgressFacade::AnimateProgress(int from, int to, int max, float duration, bool punch) {
    const float half = duration * 0.5f;
    AnimateFlashingFillImageMaterial(FlashingNeutralValue, FlashingMaximumValue, half);
    const auto show = [this, max, half, punch](float cards) {
        // This runs at each step of the tween, so a new punch waits until the last one has ended.
        if (punch && !_punchScaleSequence.IsPlaying()) _punchScaleSequence = PunchScale(_view, Vec2(0.1f), half);
        _view->UpdateCards(cards, max);
    };
    return TweenValue(*this, static_cast<float>(from), static_cast<float>(to), duration, show)
        .Ease(Ease::Linear)
        .OnComplete(
            [this, half] { AnimateFlashingFillImageMaterial(FlashingMaximumValue, FlashingNeutralValue, half); });
}

Tween PetProgressFacade::AnimateFlashingFillImageMaterial(float start, float end, float duration) {
    return TweenValue(*this, start, end, duration, [this](float value) { _view->SetFillBrightness(value); });
}

}  // namespace pawlora
