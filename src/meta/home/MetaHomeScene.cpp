/*
 * Start makes this scene the current back-button handler, and HandleBackButton then decides
 * whether to show the quit window. Both rely on the pointers stored by Construct, which must run
 * first.
 */
#include "meta/home/MetaHomeScene.h"

#include "app/windows/CommonWindowManager.h"
#include "gameplay/tutorials/TutorialController.h"

namespace pawlora {

static const RegisterComponent<MetaHomeScene> registerMetaHomeScene{"MetaHomeScene"};

void MetaHomeScene::Construct(NativeButtonHandler& backButton, TutorialController& tutorials) {
    _backButton = &backButton;
    _tutorials = &tutorials;
}

void MetaHomeScene::HandleBackButton() {
    if (!_tutorials->IsTutorialActive()) CommonWindowManager::Show<QuitGame>();
}

}  // namespace pawlora
