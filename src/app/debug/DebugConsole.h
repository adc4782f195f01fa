#pragma once

#include <vector>

#include "app/debug/DebugOptions.h"
#include "app/debug/ImGuiSurface.h"

namespace pawlora {

/// Lists the debug options over the whole screen. The console key opens and closes it, and the back key closes it. All
/// the debug tools go once the build counts as production.
class DebugConsole : public ImGuiSurface {
public:
    void Describe(Fields& fields) override;
    void Construct(DebugOptions& options);

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

private:
    void BuildWidgets() override;
    void BuildHeader();
    void BuildOption(DebugOption& option);
    void ReadKeys();

    /// The node of all the debug tools.
    Ref<Node> _tools;
    /// The other debug panels, which the console switches on and off.
    std::vector<Ref<Node>> _panels;
    DebugOptions* _options = nullptr;
};

}  // namespace pawlora
