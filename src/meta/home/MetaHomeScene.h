#pragma once

#include "app/windows/NativeButtonHandler.h"

namespace pawlora {

class TutorialController;

/// On the home screen the back key offers to quit, unless a tutorial is running.
class MetaHomeScene final : public Component, public IBackButtonHandler {
public:
    void Construct(NativeButtonHandler& backButton, TutorialController& tutorials);
    void Start() override { _backButton->SetCurrentBackButtonHandler(this); }
    void HandleBackButton() override;

private:
    NativeButtonHandler* _backButton = nullptr;
    TutorialController* _tutorials = nullptr;
};

}  // namespace pawlora
