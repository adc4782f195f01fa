/*
 * Holds what the goals share: checking an entry's amounts, making counters and keeping them
 * current. A derived goal keeps the amounts and writes them in its ShowValue; Control calls that
 * for the counters registered through SubsribeToUpdate. Control runs when the goal's event fires,
 * when a collected picture arrives, or when called directly.
 */
#include "board/content/goals/ILevelGoal.h"

#include <cmath>

#include "board/content/Capabilities.h"
#include "board/content/effects/NodeEffect.h"
#include "board/content/goals/TargetCounter.h"
#include "board/field/ISlotContent.h"

namespace pawlora {

void ILevelGoal::Describe(Fields& fields) {
    fields("counter", _counter);
    fields("collectionEffect", _collectionEffect);
}

// The session initialises its goals once more when all of them have their entries.
void ILevelGoal::Initialize() {
    // Without the cancel, a second run would leave the goal subscribed to its event twice.
    _control.Cancel();
    if (Event<>* event = GetControlEvent()) _control = event->Subscribe(*this, &ILevelGoal::Control);
}

int ILevelGoal::CheckAmount(const LevelGoalInfo& entry, std::string_view name, int least) {
    if (!entry.HasParameter(name)) throw std::runtime_error(fmt::format("\"{}\" is missing", name));
    const LevelParameter& amount = entry[name];
    if (!std::isfinite(amount.Float)) throw std::runtime_error(fmt::format("\"{}\" is not a number", name));
    if (amount.Int() < least) {
        throw std::runtime_error(fmt::format("\"{}\" is {}, but it must be at least {}", name, amount.Int(), least));
    }
    return amount.Int();
}

void ILevelGoal::CheckAmounts(const LevelGoalInfo& entry, int count, std::string_view amount) {
    const auto name = [&](int index) { return fmt::format(fmt::runtime(amount), index); };
    if (count == 1) {
        CheckAmount(entry, name(0));
        return;
    }
    // A kind may be left out with an amount of 0, as the colour goal must leave out the colours before the one it
    // wants.
    bool asked = false;
    // CheckAmount stands before the "or", so it runs for every index; the other way round, a
    // negative amount after the first positive one would go unnoticed.
    for (int i = 0; i < count; ++i) asked = CheckAmount(entry, name(i), 0) > 0 || asked;
    if (!asked) throw std::runtime_error(fmt::format("\"{}\" to \"{}\" are all 0", name(0), name(count - 1)));
}

void ILevelGoal::Complete() {
    _isCompleted = true;
    for (const auto& counter : _counters) {
        // Lost counters are pruned only in Control, so one may still be listed here.
        if (counter) counter->Complete();
    }
}

void ILevelGoal::SubsribeToUpdate(TargetCounter& counter) {
    _counters.emplace_back(counter);
}

void ILevelGoal::Control() {
    std::erase_if(_counters, [](const auto& counter) { return !counter; });
    for (const auto& counter : _counters) {
        // Finished counters are passed over, as another ShowRemaining(0) would play their
        // completion again.
        if (!counter->complete) ShowValue(*counter);
    }
    if (IsComplete()) _control.Cancel();
}

Ref<TargetCounter> ILevelGoal::CreateCounter() {
    // The new counter knows its goal but is not refreshed by Control until SubsribeToUpdate
    // registers it.
    const Ref<TargetCounter> counter = Content::GetItem<TargetCounter>(_counter.Name());
    counter->SetGoal(*this);
    return counter;
}

void ILevelGoal::ShowPreview(TargetCounter& counter, PreviewType type, const std::string& target) const {
    switch (type) {
        case PreviewType::Target: return counter.ShowValue(target);
        case PreviewType::Complete: return counter.Complete();
        case PreviewType::Current: return ShowValue(counter);
    }
}

void ILevelGoal::FlyToCounter(const ISlotContent& content, const TargetCounter* counter, bool copyWholeIcon) {
    if (!_collectionEffect || !counter) return Control();

    // The counter keeps its old number until onReach, and then shows the amount at that moment: if
    // two pieces take 5 down to 3, the first arrival already shows 3.
    const Ref<CollectionEffect> flight = EmitEffect(_collectionEffect, content.GetNode().Position());
    flight->SetItem(content, ItemColor::Unknown, copyWholeIcon);
    if (content.colored()) flight->Repaint(content.colored()->color);
    flight->SetTarget(*counter->nodeTarget);
    flight->onReach.Subscribe(*this, &ILevelGoal::Control);
    flight->Play();
}

}  // namespace pawlora
