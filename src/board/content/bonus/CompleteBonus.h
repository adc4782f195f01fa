#pragma once

#include "board/Kit.h"
#include "board/kit/ILiveContent.h"
#include "contracts/Engine.h"

namespace pawlora {

/// Turns the moves that are left into score, once the goals are reached. The rule runs `Logic` again and again, with
/// the board settling in between, until the bonus is complete.
class CompleteBonus : public ILiveContent {
public:
    virtual Routine Logic() = 0;
    virtual bool IsComplete() const = 0;
    /// The level is then won at once.
    virtual bool HasBeenSkipped() const { return false; }

    /// A bonus speeds the game up, which must not outlast the board.
    void OnKill() override { Time::SetScale(1); }
};

}  // namespace pawlora
