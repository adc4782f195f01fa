/*
 * Ties a goal to the session's score instead of to amounts of its own, so nothing is read from the
 * entry. The star event triggers the refresh, while completion is worked out from the score on
 * each query.
 */
#include "board/content/goals/SingleStarGoal.h"

#include "board/Project.h"
#include "board/content/Capabilities.h"
#include "board/content/goals/TargetCounter.h"
#include "board/field/Slot.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<SingleStarGoal> registerSingleStarGoal{"SingleStarGoal"};

bool SingleStarGoal::IsReached() const {
    // Without a running session the goal counts as not reached.
    const SessionInfo* session = SessionInfo::current();
    return session && session->GetScore() >= session->design->firstStarScore;
}

void SingleStarGoal::CheckEntry(const LevelGoalInfo&, const LevelDesign& design) const {
    if (design.firstStarScore < 1) {
        throw std::runtime_error(
            fmt::format("\"star1\" is {}, which the level reaches before its first move", design.firstStarScore));
    }
}

Event<>* SingleStarGoal::GetControlEvent() const {
    return &Project::events().onReachedTheStar;
}

CounterList SingleStarGoal::GetPreviewCounters(const LevelDesign&, const LevelGoalInfo*, PreviewType type) {
    const Ref<TargetCounter> counter = CreateCounter();
    // The blank text stands in for a number, since there is no amount to show.
    ShowPreview(*counter, type, " ");
    return {counter};
}

int SingleStarGoal::GetAssess(const Slot& slot) const {
    // Everything in the slot adds up, unlike in the colour goals: rewards of 10 and 5 give 15.
    int worth = 0;
    for (const ISlotContent* content : slot.Content()) {
        if (content->destroyable()) worth += content->destroyable()->destroyReward();
    }
    return worth;
}

}  // namespace pawlora
