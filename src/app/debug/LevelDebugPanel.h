#pragma once

#include "contracts/Engine.h"

namespace engine {
class Button;
}  // namespace engine

namespace pawlora {

class DebugConsole;

/// The small button that opens the debug console.
class LevelDebugPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    Ref<Button> _editorDebugButton;
    Ref<DebugConsole> _console;
    bool _showDebug = true;
};

}  // namespace pawlora
