/*
 * Counts down flowers by their exact sequence of layer colours. SetInfo fills a map from shown
 * colours to the amount left and subscribes to the destruction event; a destroyed flower is looked
 * up by its own layers, lowers its amount and flies to the counter made for that combination.
 * Previews of an entry go through the same ReadTargets, so they name flowers just as the live goal
 * does. Saving keeps only the amounts, which go back into the entry before SetInfo reads it.
 */
#include "board/content/goals/ColoredLayerCollectionGoal.h"

#include "board/Project.h"
#include "board/content/chips/IChip.h"
#include "board/content/goals/SavedCounts.h"
#include "board/content/goals/TargetCounter.h"
#include "board/field/Slot.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<ColoredLayerCollectionGoal> registerColoredLayerCollectionGoal{
    "ColoredLayerCollectionGoal"};

namespace {

using Layers = std::vector<ItemColor>;

/// What the entry asks for, by the colours shown. Without a session the colours are the design's own.
OrderedMap<Layers, int> ReadTargets(const LevelGoalInfo& entry, const SessionInfo* session) {
    OrderedMap<Layers, int> targets;
    // The number of parameters caps the loop, because a flower takes parameters of its own and a
    // larger count could not be filled.
    const int count = std::min<int>(entry["target_collection_count"].Int(), entry.parameters.size());
    for (int i = 0; i < count; ++i) {
        Layers layers = entry[fmt::format("target_color_layers{}", i)].Colors;
        // Colours that are not physical are dropped before the mask is applied, so only physical
        // ones are translated. What remains keeps its order and becomes the key, so red over blue
        // and blue over red are counted apart.
        std::erase_if(layers, std::not_fn(IsPhysicalColor));
        for (ItemColor& color : layers) color = session ? session->colorMask.Get(color) : color;
        targets.Set(layers, entry[fmt::format("target_item_count{}", i)].Int());
    }
    return targets;
}

/// "Red;Blue"
std::string IdOf(const Layers& layers) {
    std::vector<std::string_view> names;
    for (ItemColor color : layers) names.push_back(ColorName(color));
    return fmt::format("{}", fmt::join(names, ";"));
}

}  // namespace

void ColoredLayerCollectionGoal::SetInfo(const LevelGoalInfo& entry, SessionInfo& session) {
    Project::events().onSlotContentPrepareToDestroy.Subscribe(*this, &ColoredLayerCollectionGoal::OnContentDestroyed);
    _colorTarget = ReadTargets(entry, &session);
}

void ColoredLayerCollectionGoal::CheckEntry(const LevelGoalInfo& entry, const LevelDesign& design) const {
    const int count = CheckAmount(entry, "target_collection_count");
    // This also stops a count that is larger than the entry can back: the first index without an
    // amount throws as missing, before any colours are read.
    CheckAmounts(entry, count, "target_item_count{}");
    const auto name = [](int index) { return fmt::format("target_color_layers{}", index); };
    std::vector<Layers> flowers;
    for (int i = 0; i < count; ++i) {
        const auto& colors = entry[name(i)].Colors;
        for (const ItemColor color : colors) {
            // Colours are compared by their number: in a level with 4 colours, 0 to 3 pass and 4
            // throws.
            if (IsPhysicalColor(color) && static_cast<int>(color) >= design.colorCount) {
                throw std::runtime_error(fmt::format("\"{}\" names {}, but the level has {} colours", name(i),
                                                     ColorName(color), design.colorCount));
            }
        }
        // Colours that are not physical ones are left out of the flower that is asked for.
        Layers& flower = flowers.emplace_back(colors);
        std::erase_if(flower, std::not_fn(IsPhysicalColor));
        if (flower.empty()) throw std::runtime_error(fmt::format("\"{}\" names no colour", name(i)));
        // The goal keeps only the last amount of a flower, and an earlier one would be lost without a word.
        if (const auto same = std::ranges::find(flowers, flower); &*same != &flower) {
            // The search covers the flower just added, so it finds at least that one and the
            // iterator can be read. A match at another address is an earlier equal flower: if
            // indices 0 and 2 are the same, the message for 2 names 0.
            throw std::runtime_error(
                fmt::format("\"{}\" names the flower of \"{}\"", name(i), name(same - flowers.begin())));
        }
    }
}

void ColoredLayerCollectionGoal::OnContentDestroyed(const ISlotContent& content) {
    const auto* flower = dynamic_cast<const IColorLayered*>(&content);
    // Testing for an amount above 0 leaves out flowers that are already collected, so no amount
    // falls below 0.
    if (!flower || _colorTarget.Get(flower->LayerColors) <= 0) return;
    --_colorTarget[flower->LayerColors];
    FlyToCounter(content, _colorCounters.Get(flower->LayerColors).Get(), true);
}

bool ColoredLayerCollectionGoal::IsReached() const {
    return std::ranges::none_of(_colorTarget, [](const auto& target) { return target.second > 0; });
}

Ref<TargetCounter> ColoredLayerCollectionGoal::CreateCounterOf(const Layers& layers) {
    const Ref<TargetCounterColoredLayer> counter = CreateCounter().As<TargetCounterColoredLayer>();
    counter->SetColorLayers(layers);
    return counter;
}

CounterList ColoredLayerCollectionGoal::GetCurrentCounters() {
    // The counters are kept by flower for OnContentDestroyed, and a second call replaces them, so
    // later pictures fly to the newest panel. Preview counters are not kept.
    for (const auto& [layers, count] : _colorTarget) _colorCounters.Set(layers, CreateCounterOf(layers));
    return _colorCounters.Values();
}

CounterList ColoredLayerCollectionGoal::GetPreviewCounters(const LevelDesign&, const LevelGoalInfo* entry,
                                                           PreviewType type) {
    const bool fromEntry = entry && type != PreviewType::Current;
    CounterList counters;
    for (const auto& [layers, count] : fromEntry ? ReadTargets(*entry, SessionInfo::current()) : _colorTarget) {
        counters.push_back(CreateCounterOf(layers));
        ShowPreview(*counters.back(), type, std::to_string(count));
    }
    return counters;
}

void ColoredLayerCollectionGoal::ShowValue(TargetCounter& counter) const {
    const auto* layered = dynamic_cast<TargetCounterColoredLayer*>(&counter);
    if (layered) counter.ShowRemaining(_colorTarget.Get(layered->ColorLayers()));
}

int ColoredLayerCollectionGoal::GetAssess(const Slot& slot) const {
    // A slot without a chip gives a null pointer, which the cast passes on as null, so it is worth
    // 0.
    const auto* flower = dynamic_cast<const IColorLayered*>(slot.chip());
    if (!flower || _colorTarget.Get(flower->LayerColors) <= 0) return 0;
    return slot.chip()->destroyable() ? slot.chip()->destroyable()->destroyReward() : 0;
}

GoalsStatus ColoredLayerCollectionGoal::GetGoalsStatus() const {
    GoalsStatus status;
    for (const auto& [layers, count] : _colorTarget) status.Set("Layers: " + IdOf(layers), count);
    return status;
}

void ColoredLayerCollectionGoal::Serialize(XmlElement element) const {
    // The amounts go out in the map's order and come back by index, so that order must match the
    // entry's. An amount that has reached 0 is written too, or the later ones would move up to the
    // wrong flower.
    WriteCounts(element, "target_count", _colorTarget.Values());
}

// Only the counts are saved. The entry comes from the level's design, and has the colours.
void ColoredLayerCollectionGoal::Deserialize(XmlElement element, LevelGoalInfo& entry) {
    entry["target_collection_count"].SetInt(ReadCounts(element, "target_count", entry, "target_item_count"));
}

}  // namespace pawlora
