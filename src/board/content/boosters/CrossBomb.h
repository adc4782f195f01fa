#pragma once

#include "board/content/boosters/Booster.h"
#include "board/content/boosters/LineBlast.h"

namespace pawlora {

/// The line bomb. Its template says in which directions it fires.
class CrossBomb : public Booster {
public:
    void Describe(Fields& fields) override;
    Routine Destroying() override;

    const std::vector<Side>& Sides() const { return _blast.Sides(); }

protected:
    void OnCreateDestroyingEffect(IEffect& effect) override;

private:
    LineBlast _blast;
};

}  // namespace pawlora
