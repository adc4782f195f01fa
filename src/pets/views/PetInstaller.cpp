/*
 * Puts into a scope what one pet's view needs: the pet, the view's own parts, the manager and the
 * animation controller found on the same node, and an analytics collector. Describe first fills
 * the fields from the template, and InstallBindings then hands them over. The lobby variant
 * differs only in the collector bound behind the shared interface.
 */
#include "analytics/collectors/PetInteractionAnalytics.h"
#include "app/config/GameConfigModel.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/views/AnimatedPetManager.h"
#include "pets/views/PetAnimationController.h"
#include "pets/views/RandomActionPetInteraction.h"
#include "pets/views/ShownPet.h"
#include "state/PlayerPets.h"

namespace pawlora {

namespace {

/// Wires one pet view. The pet is the one that the view was made about, or else the template's `petId`.
class PetInstaller : public Installer {
public:
    void Describe(Fields& fields) override {
        fields("petId", _pet.Id);
        fields("button", _view.PetInteractionButton);
        fields("skeleton", _skeletonFactory.Kind);
        fields("timeBetweenAnimations", _interaction.TimeBetweenAnimations);
    }

    void InstallBindings(Scope& scope) override {
        if (!scope.TryResolve<ShownPet>()) scope.BindInstance(_pet);
        scope.BindInstance(_view);
        scope.BindInstance(_skeletonFactory);
        scope.BindInstance(*GetNode().Get<AnimatedPetManager>());
        scope.BindInstance(*GetNode().Get<PetAnimationController>());
        scope.Bind<AnimatedPetManager::Collaborators>();
        // A time of zero or less leaves this out, and with it both the timed actions and this
        // class's answer to touches.
        if (_interaction.TimeBetweenAnimations > 0) scope.Bind<RandomActionPetInteraction>(_interaction);
        // The id is resolved rather than read from `_pet`, which holds the template's pet even
        // when the scope came with another. This therefore has to follow the binding of the pet
        // above.
        BindAnalytics(scope, scope.Resolve<ShownPet>().Id);
    }

private:
    virtual void BindAnalytics(Scope& scope, int petId) {
        scope.Bind<GamePlayInteractionAnalytics>(petId).As<IPetInteractionAnalytics>();
    }

    ShownPet _pet;
    PetView _view;
    PetSkeletonFactory _skeletonFactory;
    RandomActionPetInteraction::Settings _interaction;
};

class LobbyPetInstaller final : public PetInstaller {
    void BindAnalytics(Scope& scope, int petId) override {
        scope.Bind<LobbyInteractionAnalytics>(petId).As<IPetInteractionAnalytics>();
    }
};

const RegisterComponent<PetInstaller> registerPetInstaller{"PetInstaller"};
const RegisterComponent<LobbyPetInstaller> registerLobbyPetInstaller{"LobbyPetInstaller"};

}  // namespace

}  // namespace pawlora
