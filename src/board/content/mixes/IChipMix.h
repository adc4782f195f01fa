#pragma once

#include "board/Kit.h"
#include "board/kit/Content.h"
#include "contracts/Engine.h"

namespace pawlora {

class IChip;
class IEffect;

/// What two boosters do when they are swapped into each other. It holds gravity while it runs, then kills itself.
class IChipMix : public ILiveContent {
public:
    void Describe(Fields& fields) override;

    /// Both chips report the second one's slot by now.
    virtual void Prepare(IChip& firstChip, IChip& secondChip) = 0;
    /// The first step runs inside this call, while the two chips still exist.
    void Activate() { StartRoutine(Process()); }

protected:
    virtual void OnCreateDestroyingEffect(IEffect&) {}
    virtual Routine Destroying() = 0;

private:
    Routine Process();

    ContentTemplate<IEffect> _mixEffect;
};

}  // namespace pawlora
