#pragma once

#include "contracts/Engine.h"

namespace engine {
class Pager;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace pawlora {

class MetaHomeController;

/// The bottom bar. It keeps its tabs and the pager in step, and slides a highlight along with the swipe.
class ToggleSelectionManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Pager& pager, MetaHomeController& home);
    void LateUpdate() override;

private:
    Ref<ToggleGroup> _toggleGroup;
    Ref<Node> _highlight;

    Pager* _pager = nullptr;
    /// Each stands for the page of its index.
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace pawlora
