/*
 * Fills a panel with counters for the level's goals. SetupCounters runs the same steps for every
 * kind of panel: clear the old children, let EmitCounters produce the counters, then place them
 * under the panel. The in-play panel ties its counters to the session's running goals, while the
 * preview panel asks goals for counters that suit the selected level design.
 */
#include "gameplay/hud/TargetPanel.h"

#include <algorithm>

#include "board/content/goals/SingleStarGoal.h"
#include "board/content/goals/TargetCounter.h"
#include "board/design/LevelDesign.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<GameplayTargetPanel> registerGameplayTargetPanel{"GameplayTargetPanel"};
static const RegisterComponent<GoalsTargetPanel> registerGoalsTargetPanel{"GoalsTargetPanel"};

namespace {

// Without a session the list is empty, and null goals are left out, so callers use the pointers
// unchecked. The pointers do not own their goals.
std::vector<ILevelGoal*> LiveGoals() {
    std::vector<ILevelGoal*> goals;
    if (const SessionInfo* session = SessionInfo::current()) {
        for (const Ref<ILevelGoal>& goal : session->GetGoals()) {
            if (goal) goals.push_back(goal.Get());
        }
    }
    return goals;
}

// Gives the first entry whose template has equal content, or null. The result points into
// design.goals, so it must not outlive that design.
const LevelGoalInfo* EntryOf(const ILevelGoal& goal, const LevelDesign& design) {
    const auto found = std::ranges::find_if(
        design.goals, [&](const LevelGoalInfo& entry) { return goal.EqualContent(entry.goalTemplate); });
    return found == design.goals.end() ? nullptr : &*found;
}

}  // namespace

CounterList TargetPanel::SetupCounters() {
    DeleteCounters();
    const CounterList counters = EmitCounters();
    for (const Ref<TargetCounter>& counter : counters) {
        Node& node = counter->GetNode();
        node.SetParent(GetNode());
        node.SetLocalPosition(Vec2(0));
        node.SetScale(1);
    }
    return counters;
}

CounterList TargetPanel::EmitCounters() {
    CounterList counters;
    for (ILevelGoal* goal : LiveGoals()) {
        for (const Ref<TargetCounter>& counter : goal->GetCurrentCounters()) {
            // Subscribing comes before the forced update below, so that a new counter shows the
            // goal's present state at once and not only after its next change.
            goal->SubsribeToUpdate(*counter);
            counters.push_back(counter);
        }
        goal->ForceUpdateCounters();
    }
    return counters;
}

void GameplayTargetPanel::DeleteCounters() {
    // The loop walks a snapshot, so destroying a child does not disturb it.
    for (const Ref<Node>& child : GetNode().ChildrenSnapshot()) {
        if (child != PersistentTargetCounter) child->Destroy();
    }
}

CounterList GameplayTargetPanel::EmitCounters() {
    const SessionInfo* session = SessionInfo::current();
    if (PersistentTargetCounter) PersistentTargetCounter->SetActive(session && session->IsLevelGoal<SingleStarGoal>());
    return TargetPanel::EmitCounters();
}

CounterList GoalsTargetPanel::EmitCounters() {
    const std::shared_ptr<LevelDesign> design = LevelDesign::selected();
    if (!design) return {};

    // Templates without an entry in the design are filtered out here. Live goals skip this filter,
    // so their entry may be null.
    const auto isInDesign = [&](const ILevelGoal& goal) { return EntryOf(goal, *design) != nullptr; };
    CounterList counters;
    for (ILevelGoal* goal :
         type == PreviewType::Current ? LiveGoals() : Content::GetTemplateList<ILevelGoal>(isInDesign)) {
        std::ranges::copy(goal->GetPreviewCounters(*design, EntryOf(*goal, *design), type),
                          std::back_inserter(counters));
    }
    return counters;
}

}  // namespace pawlora
