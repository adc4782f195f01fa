/*
 * Creates a panel from its template and picks the controller that decides how its buttons behave.
 * The installer binds the presenter, the model and the controllers into the panel's scope.
 * OnSpawned then points the model at the pet, resolves the controller for the type and sets it up,
 * after which Update ticks it.
 */
#include "gameplay/powerups/PowerUpsPanel.h"

#include "analytics/collectors/SendPowerUpAnalyticsCommand.h"
#include "gameplay/powerups/DescribingPowerUpsControllers.h"
#include "gameplay/powerups/GameplayPowerUpsController.h"
#include "gameplay/powerups/PowerUpsModel.h"
#include "gameplay/powerups/PowerUpsPresenter.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/PlayerProgress.h"
#include "state/PlayerResources.h"

namespace pawlora {

static const RegisterComponent<PowerUpsPanel> registerPanel{"PowerUpsPanel"};
static const RegisterComponent<PowerUpsPanelInstaller> registerInstaller{"PowerUpsPanelInstaller"};

Ref<PowerUpsPanel> PowerUpsPanel::Factory::Create(Type type, int petId, Node& parent) const {
    const Ref<PowerUpsPanel> panel = _settings.PowerUpsPanelTemplate.Instantiate<PowerUpsPanel>(parent);
    // OnSpawned reads _scope, so Construct must have run by the time Instantiate returns.
    panel->OnSpawned(type, petId);
    return panel;
}

void PowerUpsPanel::OnSpawned(Type type, int petId) {
    // Throws for a pet that is not owned, before a controller is set, so Update then has nothing
    // to tick.
    _scope->Resolve<PowerUpsModel>().SetupPropertiesByPetId(petId);
    _controller = ResolveController(type);
    _controller->SetupPowerUps();
}

PowerUpsController& PowerUpsPanel::ResolveController(Type type) const {
    switch (type) {
        case Type::PreGameplay: return _scope->Resolve<PreGameplayPowerUpsController>();
        case Type::Evolution: return _scope->Resolve<EvolutionPowerUpsController>();
        case Type::Collection: return _scope->Resolve<PetCollectionPowerUpsController>();
        // Type::Gameplay has no case of its own and lands here, as would a newly added type.
        default: return _scope->Resolve<GameplayPowerUpsController>();
    }
}

void PowerUpsPanel::Update() {
    if (_controller) _controller->Tick();
}

void PowerUpsPanelInstaller::InstallBindings(Scope& scope) {
    using Panel = PowerUpsController::Panel;
    scope.BindInstance(*GetNode().GetInChildren<PowerUpsPresenter>());
    scope.Bind<PowerUpsModel>();
    scope.BindFactory<Panel>([&scope] {
        // The arguments follow the field order of Panel, which holds references, so the bound
        // objects must outlive it.
        return std::make_unique<Panel>(scope.Resolve<PowerUpsModel>(), scope.Resolve<PowerUpsPresenter>(),
                                       scope.Resolve<PowerUpInstaller::Settings>(), scope.Resolve<SignalBus>());
    });
    scope.Bind<GameplayPowerUpsController>();
    scope.Bind<PreGameplayPowerUpsController>();
    scope.Bind<EvolutionPowerUpsController>();
    scope.Bind<PetCollectionPowerUpsController>();
}

}  // namespace pawlora
