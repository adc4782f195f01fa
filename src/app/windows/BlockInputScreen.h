#pragma once

#include "contracts/Engine.h"

namespace pawlora {

/// Swallows every touch. Blocks are not counted: one `Unblock` ends them all.
class BlockInputScreen : public Component {
public:
    void Describe(Fields& fields) override { fields("blockInputObject", _blockInputObject); }
    void Construct(SignalBus& signalBus);

    void Block() { _blockInputObject->SetActive(true); }
    void Unblock() { _blockInputObject->SetActive(false); }

private:
    Ref<Node> _blockInputObject;
};

}  // namespace pawlora
