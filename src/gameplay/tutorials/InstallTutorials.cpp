/*
 * Binds the tutorials in two places. InstallTutorials binds the elixir gift, the speech bubble and
 * the controller, the last two made from templates under the world's root. TutorialInstaller is a
 * component that binds the step logics, their handler and the model, along with the presenter it
 * finds among its node's children.
 */
#include "gameplay/tutorials/InstallTutorials.h"

#include "app/widgets/fading/UIGroupManager.h"
#include "app/windows/UiManager.h"
#include "contracts/TopBarSignals.h"
#include "engine/scene/World.h"
#include "gameplay/tutorials/StepHandler.h"
#include "gameplay/tutorials/TutorialController.h"
#include "gameplay/tutorials/TutorialModel.h"
#include "gameplay/tutorials/steps/BoardStepLogic.h"
#include "gameplay/tutorials/steps/NextStepSignalStepLogic.h"
#include "gameplay/tutorials/steps/UIStepLogic.h"
#include "gameplay/tutorials/views/SpeechBubble.h"
#include "gameplay/tutorials/views/TutorialPresenter.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "state/PlayerResources.h"

namespace pawlora {

namespace {

/// A lesson on elixir needs some to show.
class AddElixirCommand : public Object {
public:
    AddElixirCommand(PlayerResources& resources, SignalBus& signals) : _resources(resources), _signals(signals) {
        signals.Subscribe<AddElixirSignal>(*this, &AddElixirCommand::Execute);
    }

    void Execute() {
        constexpr int gift = 5;
        // Only a player with none gets the gift: 0 becomes 5, while 1 stays 1, so repeating the
        // lesson does not pile elixir up.
        if (_resources.Elixir.Value() != 0) return;
        _resources.AddItemAmount(ChestItemType::ELIXIR, gift);
        _signals.Fire(UpdateCountersSignal{});
    }

private:
    PlayerResources& _resources;
    SignalBus& _signals;
};

class TutorialInstaller : public Installer {
public:
    void InstallBindings(Scope& scope) override {
        scope.Bind<UIStepLogic>();
        scope.Bind<BoardStepLogic>();
        scope.Bind<NextStepSignalStepLogic>();
        scope.Bind<StepHandler>();
        scope.Bind<TutorialModel>();
        // The result is dereferenced at once, so a presenter has to be present in this node's
        // tree.
        scope.BindInstance(*GetNode().GetInChildren<TutorialPresenter>());
    }
};

const RegisterComponent<TutorialInstaller> registerTutorialInstaller{"TutorialInstaller"};

template <class T>
void BindFromTemplate(Scope& scope, const char* name) {
    // The name is captured by value because the getter can outlive this call. The pointer stays
    // good since the callers pass string literals.
    const auto make = [name]() -> T& { return *TemplateRef(name).Instantiate<T>(World::Current().Root()); };
    scope.BindGetter<T>(make).NonLazy();
}

}  // namespace

void InstallTutorials(Scope& scope) {
    scope.Bind<AddElixirCommand>().NonLazy();
    BindFromTemplate<SpeechBubble>(scope, "Tutorials/SpeechBubble");
    BindFromTemplate<TutorialController>(scope, "Tutorials/Tutorial");
}

}  // namespace pawlora
