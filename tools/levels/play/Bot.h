#pragma once

#include <optional>

#include "board/Kit.h"

namespace pawlora {

/// A swap, or a double tap when both cells are the same.
struct BotMove {
    int2 From;
    int2 To;

    bool IsTap() const { return From == To; }
};

/// The move on the running board that does most for its open goals, looking no further than that move. It plays about
/// as well as an attentive casual player, which is what the levels are balanced for.
std::optional<BotMove> ChooseMove();

}  // namespace pawlora
