#pragma once

namespace pawlora {

/// The game is quitting with a level's rewards still on show: pay them now.
struct GrantPendingRewardsSignal {};

/// Sent just before that, so that rewards doubled by a video are paid doubled.
struct UpdatePendingRewardsIfDoubledSignal {};

struct RewardScreenAnimationCompleteSignal {};

}  // namespace pawlora
