#include "pets/unlock/PetUnlockPanelViewPresenter.h"

#include "app/audio/AudioAssistant.h"
#include "app/localisation/LocalizableText.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawOrder.h"
#include "engine/tween/Tweens.h"
#include "gameplay/powerups/PowerUpsController.h"
#include "gameplay/powerups/PowerUpsPanel.h"
#include "pets/rules/PetDefinition.h"
#include "pets/unlock/OrbAnimationPetUnlock.h"
#include "pets/views/AnimatedPetManager.h"

namespace pawlora {

namespace {

constexpr float StepDuration = 0.5f;

}  // namespace

static const RegisterComponent<PetUnlockPanelViewPresenter> registerPetUnlockPanelViewPresenter{
    "PetUnlockPanelViewPresenter"};

void PetUnlockPanelViewPresenter::Describe(Fields& fields) {
    fields("background", _background);
    fields("beforeUnlock", _beforeUnlock);
    fields("afterUnlock", _afterUnlock);
    fields("orb", _orb);
    fields("celebration", _celebration);
    fields("petSpawnPoint", _petSpawnPoint);
    fields("powerUpsSpawnPoint", _powerUpsSpawnPoint);
    fields("newCompanionLabel", _newCompanionLabel);
    fields("nameYourPetLabel", _nameYourPetLabel);
    fields("surname", _surname);
    fields("nameField", _nameField);
    fields("confirmPetClaim", _confirmPetClaim);
    fields("scaleOrbDuration", _scaleOrbDuration);
    fields("orbExplosionDuration", _orbExplosionDuration);
    fields("petLevelUpEndAnimationDuration", _petLevelUpEndAnimationDuration);
    fields("petReceiveSound", _petReceiveSound);
}

void PetUnlockPanelViewPresenter::PrepareForAnimation(const PetDefinition& definition, AnimatedPetManager& pet,
                                                      PowerUpsPanel& powerUps) {
    _pet = pet;
    _powerUps = powerUps;
    _nameField->SetText(LocalizationManager::GetText(definition.Name));
    _surname->SetIDS(definition.Surname);
    powerUps.Controller().Reset();
    powerUps.Controller().SquashPresenter();

    GetNode().SetActive(false);
    for (const AnyNode later :
         {AnyNode(_nameYourPetLabel), AnyNode(_nameField), AnyNode(_surname), AnyNode(_confirmPetClaim)}) {
        later.Target.SetScale(0);
    }
    _orb->SetScaleZero();
    pet.GetNode().SetActive(false);
}

void PetUnlockPanelViewPresenter::PlayReception() {
    GetNode().SetActive(true);
    ReadTheRevealAhead();
    StartOrb();
    Sequence(*this)
        .AppendInterval(_scaleOrbDuration)
        .AppendCallback([this] { _orb->PlayExplosionAnimation(); })
        .AppendInterval(_orbExplosionDuration)
        .AppendCallback([this] { RevealPet(); })
        .Append(ScaleTo(_newCompanionLabel, 1, StepDuration).Ease(Ease::OutCirc))
        .AppendInterval(_petLevelUpEndAnimationDuration)
        .Append(ScaleTo(_newCompanionLabel, 0, StepDuration).Ease(Ease::OutCirc))
        .Append(ScaleTo(_nameField, 1, StepDuration).Ease(Ease::OutBack))
        .Join(ScaleTo(_surname, 1, StepDuration).Ease(Ease::OutBack))
        .AppendCallback([this] { _nameYourPetLabel->SetScale(0.5f); })
        .Append(ScaleTo(_nameYourPetLabel, 1, StepDuration).Ease(Ease::OutBack));
}

void PetUnlockPanelViewPresenter::PlayPowerUpUnlock() {
    // They come in after the button has gone: from now on the window holds what they show, and meanwhile their
    // pages are read.
    _arePowerUpsComing = true;
    PowerUpsController& powerUps = _powerUps->Controller();
    powerUps.DisablePowerUps();
    powerUps.LockPowerUp(0);
    Sequence(*this)
        .Append(ScaleTo(_nameField->ConfirmButton(), 0, StepDuration).Ease(Ease::InBack))
        .AppendInterval(0.2f)
        .Append(powerUps.AnimateIn())
        .Append(powerUps.AnimateUnlockPowerUp(0))
        .AppendInterval(1)
        .Append(ScaleTo(_confirmPetClaim, 1, StepDuration).Ease(Ease::OutBack))
        .AppendCallback([this] { _powerUps->Controller().EnablePowerUps(); });
}

// Nothing brings the power-ups in before the pet is named, seconds after the panel shows: until then the window need
// not hold their pages beside the reveal's. Once their unlock begins it holds them, as it does what its parts show.
bool PetUnlockPanelViewPresenter::MayBringIn(const Node& part) const {
    return _arePowerUpsComing || !_powerUps || !part.IsWithin(_powerUps->GetNode());
}

void PetUnlockPanelViewPresenter::StartOrb() {
    _newCompanionLabel->SetScale(0);
    _background->SetSprite(_beforeUnlock);
    AudioAssistant::Shot(_petReceiveSound);
    _orb->StartAnimationLoop(_scaleOrbDuration);
}

/// The morning's backdrop, the pet and the celebration would be read in the frame of the reveal, as they are first
/// drawn. They are read while the orb grows, beside the night's backdrop, which stays on the video for a while after
/// the reveal anyway.
void PetUnlockPanelViewPresenter::ReadTheRevealAhead() {
    std::vector<TexturePage*> pages;
    if (_afterUnlock) pages.push_back(_afterUnlock.Entry().Page);
    for (const Ref<Node>& part : {_pet ? Ref<Node>(&_pet->GetNode()) : Ref<Node>(), _celebration}) {
        if (!part) continue;
        for (TexturePage* page : DrawOrder::PagesShownIn(*part)) {
            if (std::ranges::find(pages, page) == pages.end()) pages.push_back(page);
        }
    }
    _revealPages = PerRun<Atlas>().Prepare(pages);
}

void PetUnlockPanelViewPresenter::RevealPet() {
    if (_revealPages) _revealPages->Shown(GetNode());
    _background->SetSprite(_afterUnlock);
    _celebration->SetActive(true);
    _pet->GetNode().SetActive(true);
    _pet->PlayAnimation(AnimationType::LevelUpEnd);
}

}  // namespace pawlora
