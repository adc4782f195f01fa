/*
 * Counts down how many coloured contents are still to be destroyed, colour by colour. SetInfo
 * turns the entry into a map from shown colour to amount left and subscribes to the board's
 * destruction event; a destruction that matches lowers its amount and sends a picture to that
 * colour's counter. The test for completion, the worth of a slot, the analytics and the save all
 * read that same map. Pictures fly to the counters that GetCurrentCounters made last.
 */
#include "board/content/goals/ColorCollectionGoal.h"

#include "board/Project.h"
#include "board/content/Capabilities.h"
#include "board/content/goals/SavedCounts.h"
#include "board/content/goals/TargetCounter.h"
#include "board/field/Slot.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<ColorCollectionGoal> registerColorCollectionGoal{"ColorCollectionGoal"};

/// What the entry asks for, by the colour shown. Without a session the colours are the design's own.
static OrderedMap<ItemColor, int> ReadTargets(const LevelGoalInfo& entry, const SessionInfo* session) {
    const auto& colors = ItemColorUtils::physiscalColors;
    OrderedMap<ItemColor, int> targets;
    // Amounts of 0 stay in the map: 0, 0 and 8 ask only for the third colour, yet all three keep
    // their places, which Serialize relies on.
    for (int i = 0; i < std::min<int>(entry["count"].Int(), colors.size()); ++i) {
        targets.Set(session ? session->colorMask.Get(colors[i]) : colors[i], entry[fmt::format("count_{}", i)].Int());
    }
    return targets;
}

void ColorCollectionGoal::SetInfo(const LevelGoalInfo& entry, SessionInfo& session) {
    Project::events().onSlotContentPrepareToDestroy.Subscribe(*this, &ColorCollectionGoal::OnContentDestroyed);
    _colorTarget = ReadTargets(entry, &session);
}

void ColorCollectionGoal::CheckEntry(const LevelGoalInfo& entry, const LevelDesign& design) const {
    // A count below 1 is refused, since an empty map would pass IsReached at once.
    const int colors = CheckAmount(entry, "count");
    if (colors > design.colorCount) {
        throw std::runtime_error(
            fmt::format("\"count\" is {}, but the level has {} colours", colors, design.colorCount));
    }
    CheckAmounts(entry, colors, "count_{}");
}

void ColorCollectionGoal::OnContentDestroyed(const ISlotContent& content) {
    if (!content.colored()) return;
    const ItemColor color = content.colored()->color;
    if (_colorTarget.Get(color) <= 0) return;
    // The amount drops before the flight, so the goal can be reached while the picture is still on
    // its way.
    --_colorTarget[color];
    FlyToCounter(content, _colorCounters.Get(color).Get());
}

bool ColorCollectionGoal::IsReached() const {
    return std::ranges::none_of(_colorTarget, [](const auto& target) { return target.second > 0; });
}

Ref<TargetCounter> ColorCollectionGoal::CreateCounterOf(ItemColor color) {
    const Ref<TargetCounterColor> counter = CreateCounter().As<TargetCounterColor>();
    counter->SetColor(color);
    return counter;
}

CounterList ColorCollectionGoal::GetCurrentCounters() {
    for (const auto& [color, count] : _colorTarget) _colorCounters.Set(color, CreateCounterOf(color));
    return _colorCounters.Values();
}

CounterList ColorCollectionGoal::GetPreviewCounters(const LevelDesign&, const LevelGoalInfo* entry, PreviewType type) {
    const bool fromEntry = entry && type != PreviewType::Current;
    CounterList counters;
    // Both branches yield a temporary that lives as long as the loop, so the live amounts are
    // copied here.
    for (const auto& [color, count] : fromEntry ? ReadTargets(*entry, SessionInfo::current()) : _colorTarget) {
        counters.push_back(CreateCounterOf(color));
        ShowPreview(*counters.back(), type, std::to_string(count));
    }
    return counters;
}

void ColorCollectionGoal::ShowValue(TargetCounter& counter) const {
    if (const auto* colored = dynamic_cast<TargetCounterColor*>(&counter))
        counter.ShowRemaining(_colorTarget.Get(colored->color()));
}

int ColorCollectionGoal::GetAssess(const Slot& slot) const {
    if (_colorTarget.Get(slot.color()) <= 0) return 0;
    const IDestroyable* content = slot.GetCurrentContent()->destroyable();
    return content ? content->destroyReward() : 0;
}

GoalsStatus ColorCollectionGoal::GetGoalsStatus() const {
    GoalsStatus status;
    for (const auto& [color, count] : _colorTarget) status.Set(std::string(ColorName(color)), count);
    return status;
}

void ColorCollectionGoal::Serialize(XmlElement element) const {
    // Only positions link the amounts to their colours: Deserialize puts the first into "count_0",
    // the second into "count_1". The map's order must therefore be that of the entry's indices.
    WriteCounts(element, "count", _colorTarget.Values());
}

void ColorCollectionGoal::Deserialize(XmlElement element, LevelGoalInfo& entry) {
    entry["count"].SetInt(ReadCounts(element, "count", entry, "count_"));
}

}  // namespace pawlora
