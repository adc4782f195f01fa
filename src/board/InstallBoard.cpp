/*
 * Binds the board's services into a scene's scope. The board controller is not made here but
 * looked up through `main()`, so it must exist by the time the getter runs.
 */
#include "board/InstallBoard.h"

#include "board/BoardController.h"
#include "board/ControlAssistant.h"
#include "board/content/effects/AntiGravitationEffectManager.h"
#include "board/session/MatchThreeStarsCollector.h"
#include "state/PlayerResources.h"

namespace pawlora {

void InstallBoard(Scope& scope) {
    scope.BindGetter<BoardController>([]() -> BoardController& { return *BoardController::main(); });
    scope.Bind<ControlAssistantEvents>();
    scope.Bind<AntiGravitationEffectManager>();
    scope.Bind<MatchThreeStarsCollector>();
}

}  // namespace pawlora
