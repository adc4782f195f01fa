#include "app/widgets/UiPanel.h"
#include "board/session/SessionAssistant.h"
#include "engine/ui/Button.h"

namespace pawlora {
namespace {

/// Starts the selected level, unless a panel is still coming or going.
class StartLevelButton : public Button {
public:
    void OnCreate() override {
        Button::OnCreate();
        Clicked.Subscribe(*this, [] {
            if (UiPanel::UiAnimation() == 0) SessionAssistant::main()->StartSession();
        });
    }
};

const RegisterComponent<StartLevelButton> registerStartLevelButton{"StartLevelButton"};

}  // namespace
}  // namespace pawlora
