/*
 * Looks at the pointer each frame and invokes its event when a touch has ended.
 */
#include "app/windows/ClickEventHandler.h"

#include "engine/input/InputSystem.h"

namespace pawlora {

static const RegisterComponent<ClickEventHandler> registerClickEventHandler{"ClickEventHandler"};

void ClickEventHandler::Update() {
    if (InputSystem::Get().Pointer().Ended) OnClickEnded.Invoke();
}

}  // namespace pawlora
