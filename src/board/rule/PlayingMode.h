/*
 * Names the modes of a level session; swaps start in Wait, Matching or Gravity.
 */
#pragma once

namespace pawlora {

enum class PlayingMode {
    NA,
    Wait,
    Matching,
    Gravity,
    Reaction,
    TargetChecking,
    Shuffle,
    ResourceChecking,
    Bonus,
    YouWin,
    YouLose
};

}  // namespace pawlora
