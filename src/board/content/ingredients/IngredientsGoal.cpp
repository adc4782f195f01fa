/*
 * Counts down the ingredients still wanted as they are destroyed, and sends each to the running
 * counter. It also rates slots, following the path of falling chips upwards and adding worth for
 * the ingredients on it. SetInfo has to come first, since it loads both amounts and subscribes to
 * the event that drives the count.
 */
#include "board/content/ingredients/IngredientsGoal.h"

#include <set>

#include "board/Project.h"
#include "board/content/blocks/IBlock.h"
#include "board/content/goals/TargetCounter.h"
#include "board/content/ingredients/IngredientChip.h"
#include "board/content/modifiers/Teleport.h"
#include "board/field/Slot.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<IngredientsGoal> registerIngredientsGoal{"IngredientsGoal"};

namespace {

constexpr int IngredientWorth = 10;
constexpr int BlockWorth = 5;

bool HoldsIngredient(const Slot* slot) {
    return slot && dynamic_cast<IngredientChip*>(slot->chip());
}

/// An ingredient at the board's rim that can only come down by sliding into this slot.
bool WaitsAtCorner(const Slot& slot) {
    const auto at = [&](Side side) { return Slot::allActive().Find(slot.position + side); };
    // With an active slot straight above, this slot is no corner.
    if (at(Side::Top)) return false;
    // The left slot lies straight below an ingredient at the top left. Where it is missing, the
    // slide into this slot is the way that remains; the right side mirrors this.
    return (HoldsIngredient(at(Side::TopLeft)) && !slot[Side::Left]) ||
           (HoldsIngredient(at(Side::TopRight)) && !slot[Side::Right]);
}

/// The slot that chips come from, or null.
const Slot* Upstream(const Slot& slot) {
    // A teleport exit is fed by its source, so its neighbours are not looked at.
    if (const TeleportExit* exit = slot.GetModifier<TeleportExit>()) return exit->source.Get();
    for (Side side : allSides) {
        const Slot* neighbour = slot[side];
        // The neighbour must fall towards this slot: the one above has to list Bottom, the mirror
        // of Top.
        if (neighbour && std::ranges::count(neighbour->falling, MirrorSide(side), &Slot::FallingWay::side))
            return neighbour;
    }
    return nullptr;
}

}  // namespace

void IngredientsGoal::SetInfo(const LevelGoalInfo& entry, SessionInfo&) {
    Project::events().onSlotContentDestroyed.Subscribe(*this, &IngredientsGoal::OnContentDestroyed);
    _targetCount = entry["target"].Int();
    _activeCount = entry["active"].Int();
}

void IngredientsGoal::CheckEntry(const LevelGoalInfo& entry, const LevelDesign&) const {
    CheckAmount(entry, "target");
    CheckAmount(entry, "active");
}

void IngredientsGoal::OnContentDestroyed(const ISlotContent& content) {
    if (!dynamic_cast<const IngredientChip*>(&content)) return;
    // This can pass below zero when more are collected than asked for. IsReached accepts that, and
    // GetGoalsStatus reports 0.
    --_targetCount;
    FlyToCounter(content, _runningCounter.Get());
}

CounterList IngredientsGoal::GetCurrentCounters() {
    // Kept so that collected ingredients have a counter to fly to. Preview counters are separate
    // and leave this one alone.
    _runningCounter = CreateCounter();
    return {_runningCounter};
}

CounterList IngredientsGoal::GetPreviewCounters(const LevelDesign&, const LevelGoalInfo* entry, PreviewType type) {
    const Ref<TargetCounter> counter = CreateCounter();
    ShowPreview(*counter, type, entry ? std::to_string((*entry)["target"].Int()) : "");
    return {counter};
}

void IngredientsGoal::ShowValue(TargetCounter& counter) const {
    counter.ShowRemaining(_targetCount);
}

int IngredientsGoal::GetAssess(const Slot& slot) const {
    // A hit does not bring an ingredient down from where it stands, so its slot is worth nothing.
    if (HoldsIngredient(&slot)) return 0;
    int worth = WaitsAtCorner(slot) ? IngredientWorth : 0;
    if (slot.block() && slot.block()->destroyable()) worth += BlockWorth;

    // Teleports and turned gravity can lead round in a circle.
    std::set<int2> visited;
    // The insertion fails at a position seen before, which ends the walk. A destroyable block with
    // two ingredients upstream and none at its corner gives 5 + 10 + 10 = 25.
    for (const Slot* above = &slot; above && visited.insert(above->position).second; above = Upstream(*above)) {
        if (HoldsIngredient(above)) worth += IngredientWorth;
    }
    return worth;
}

void IngredientsGoal::Serialize(XmlElement element) const {
    Xml::Set(element, "target", _targetCount);
    Xml::Set(element, "active", _activeCount);
}

void IngredientsGoal::Deserialize(XmlElement element, LevelGoalInfo& entry) {
    for (const char* name : {"target", "active"}) entry[name].SetInt(Xml::Int(element, name));
}

GoalsStatus IngredientsGoal::GetGoalsStatus() const {
    return {{"Ingredients", std::max(_targetCount, 0)}};
}

void IngredientsGoal::Complete() {
    // Cleared first, so that IsReached already holds when the base class completes the goal.
    _targetCount = 0;
    ILevelGoal::Complete();
}

}  // namespace pawlora
