/*
 * Tracks the destruction of one kind of content, in one of two modes. With a count, each destroyed
 * target lowers a number that starts from the level entry. With the flag to destroy all, progress
 * is read from the live board instead, so targets that appear during play count too. Counters,
 * status and saving go through the same split, and the flag decides it in each of them.
 */
#include "board/content/goals/CollectionGoal.h"

#include "board/Project.h"
#include "board/content/Capabilities.h"
#include "board/content/goals/TargetCounter.h"
#include "board/field/Slot.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<CollectionGoal> registerCollectionGoal{"CollectionGoal"};

static constexpr int TargetWorth = 10;

void CollectionGoal::Describe(Fields& fields) {
    ILevelGoal::Describe(fields);
    fields("target", target);
    fields("toDestroyAllTargets", _toDestroyAllTargets);
}

void CollectionGoal::SetInfo(const LevelGoalInfo& entry, SessionInfo&) {
    Project::events().onSlotContentPrepareToDestroy.Subscribe(*this, &CollectionGoal::OnContentDestroyed);
    if (!_toDestroyAllTargets) _count = entry["count"].Int();
}

void CollectionGoal::CheckEntry(const LevelGoalInfo& entry, const LevelDesign& design) const {
    if (!_toDestroyAllTargets) {
        CheckAmount(entry, "count");
    } else if (TargetsIn(design) == 0) {
        throw std::runtime_error(fmt::format("it asks for every {}, but the board has none", target.Name()));
    }
}

void CollectionGoal::OnContentDestroyed(const ISlotContent& content) {
    // In counting mode, targets destroyed after the count has run out neither lower it nor fly to
    // the counter.
    if ((!_toDestroyAllTargets && _count <= 0) || !content.EqualContent(target.Get())) return;
    // Also runs when all targets are asked for, but the number is not read in that mode.
    --_count;
    FlyToCounter(content, _runningCounter.Get());
}

bool CollectionGoal::IsReached() const {
    if (!_toDestroyAllTargets) return _count < 1;
    // A target that is already being destroyed no longer stands in the way, so the goal can be
    // reached before it has left the board.
    return !Contains<ISlotContent>([](const ISlotContent& content) { return !content.destroying; }, target.Get());
}

int CollectionGoal::TargetsIn(const LevelDesign& design) const {
    // Counts slots of the design by the target's name, as there are no live contents to compare
    // yet.
    return std::ranges::count_if(design.slots,
                                 [this](const SlotSettings& slot) { return slot.HasContent(target.Name()); });
}

int CollectionGoal::CountSlotsWithTarget() const {
    const ISlotContent* kind = target.Get();
    const auto isTarget = [&](const ISlotContent* content) {
        return content->EqualContent(kind) && !content->destroying;
    };
    // Counts slots and not contents: two targets in one slot make one, in line with the count
    // taken from the design.
    return std::ranges::count_if(Slot::all(),
                                 [&](const Slot* slot) { return std::ranges::any_of(slot->Content(), isTarget); });
}

CounterList CollectionGoal::GetCurrentCounters() {
    // Each call makes a new counter, and collected items fly to the latest one. The preview's
    // counters are not kept here, so they receive none.
    _runningCounter = CreateCounter();
    return {_runningCounter};
}

CounterList CollectionGoal::GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo* entry,
                                               PreviewType type) {
    // Stays empty for a counted goal without an entry, as there is no number to show.
    std::string asked;
    if (_toDestroyAllTargets) {
        asked = std::to_string(TargetsIn(design));
    } else if (entry) {
        asked = std::to_string((*entry)["count"].Int());
    }
    const Ref<TargetCounter> counter = CreateCounter();
    ShowPreview(*counter, type, asked);
    return {counter};
}

int CollectionGoal::Left() const {
    return _toDestroyAllTargets ? CountSlotsWithTarget() : _count;
}

void CollectionGoal::ShowValue(TargetCounter& counter) const {
    counter.ShowRemaining(Left());
}

int CollectionGoal::GetAssess(const Slot& slot) const {
    const ISlotContent* kind = target.Get();
    const int targets =
        std::ranges::count_if(slot.Content(), [&](const ISlotContent* content) { return content->EqualContent(kind); });
    const IDestroyable* current = slot.GetCurrentContent() ? slot.GetCurrentContent()->destroyable() : nullptr;
    // A slot with two targets and a current content worth 3 scores 23. A current content that is
    // not destroyable adds nothing, but the targets still count.
    return targets * TargetWorth + (current ? current->destroyReward() : 0);
}

// What is left of this goal, as its counter shows it.
GoalsStatus CollectionGoal::GetGoalsStatus() const {
    const ISlotContent& kind = *target.Get();
    // Through the reference, typeid yields the concrete class of the template's content, so the
    // key names that and not the interface. The target must be set, as it is dereferenced above.
    return {{TypeName(typeid(kind)), IsComplete() ? 0 : std::max(Left(), 0)}};
}

void CollectionGoal::Serialize(XmlElement element) const {
    // Saves what is left: 20 asked and 7 destroyed give 13. The other mode needs no number,
    // because the board itself tells.
    if (!_toDestroyAllTargets) Xml::Set(element, "count", _count);
}

void CollectionGoal::Deserialize(XmlElement element, LevelGoalInfo& entry) {
    // Writes to the entry and not to the running count, so it has to come before SetInfo, which
    // then starts from the saved 13.
    if (!_toDestroyAllTargets && element.attribute("count")) entry["count"].SetInt(Xml::Int(element, "count"));
}

}  // namespace pawlora
