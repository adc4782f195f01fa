/*
 * Keeps a flower's rings as a list of colours, innermost first, and draws the petals from it. A
 * new flower's colours are drawn through the session's colour mask, while a resumed one takes them
 * ready from its record. A match beside it names a colour and hits the slot; OnChangeLayer then
 * settles which ring goes, and ShedOuterRing plays the loss before the shorter list is shown.
 */
#include "board/content/chips/FlowerChip.h"

#include "board/Project.h"
#include "board/content/drawing/FlowerGenerator.h"
#include "board/content/effects/IEffect.h"
#include "board/content/hooks/ContentAnimator.h"
#include "board/content/reactions/NeighbourMatch.h"
#include "board/field/Slot.h"
#include "board/kit/Utils.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<FlowerChip> registerFlowerChip{"FlowerChip"};

namespace {

using Colors = std::vector<ItemColor>;

/// Only the record of a resumed flower has this parameter. Its colours, and those of its rings, are the ones shown.
constexpr std::string_view InitialLayers = "initialLayers";

bool Holds(const Colors& colors, ItemColor color) {
    return std::ranges::find(colors, color) != colors.end();
}

/// The colours shown for those of the design. One that is open, or not in play, is drawn so that it repeats no other.
Colors ProvideRandomColors(const Colors& designed) {
    const ColorMask& mask = SessionInfo::current()->colorMask;
    Colors chosen;
    for (ItemColor color : designed) {
        if (!IsColored(color)) continue;
        // Three keys in play and a design of one of them plus an open colour leave two keys to
        // draw from. With none left over, any key may come, even a repeat.
        if (!mask.ContainsKey(color)) {
            Colors free = mask.Keys();
            std::erase_if(free, [&](ItemColor key) { return Holds(designed, key) || Holds(chosen, key); });
            color = Utils::GetRandom(free.empty() ? mask.Keys() : free);
        }
        chosen.push_back(color);
    }
    // Turned into shown colours only at the end, because the search for free ones compares keys
    // with the design.
    for (ItemColor& color : chosen) color = mask.Get(color);
    return chosen;
}

void WriteColors(XmlElement element, std::string_view prefix, const Colors& colors) {
    for (size_t i = 0; i < colors.size(); ++i)
        Xml::Set(element, fmt::format("{}{}", prefix, i).c_str(), ColorName(colors[i]));
}

Colors ReadColors(XmlElement element, std::string_view prefix) {
    Colors colors;
    // The list's own length is the next index, so reading ends at the first gap: color_0 and
    // color_2 without color_1 give one colour.
    while (const auto attribute = element.attribute(fmt::format("{}{}", prefix, colors.size()).c_str())) {
        colors.push_back(ParseItemColor(attribute.value()));
        if (!IsPhysicalColor(colors.back())) throw std::invalid_argument("A flower has petals of no colour");
    }
    return colors;
}

}  // namespace

void FlowerChip::Describe(Fields& fields) {
    IChip::Describe(fields);
    fields("flowerPresenter", _flowerPresenter);
}

void FlowerChip::Initialize() {
    IChip::Initialize();
    Project::events().onSlotContentPrepareToDestroy.Subscribe(*this, &FlowerChip::OnChipDestroyed);
}

void FlowerChip::OnSetupByContentInfo(Slot&, SlotContent& info) {
    layer = info["layer"].Int();
    const bool resumed = info.HasParameter(InitialLayers);
    // A second pass through the mask could turn a resumed flower's colours into others, so they
    // are taken as they are.
    _currentColors = resumed ? info["coloredLayer"].Colors : ProvideRandomColors(info["coloredLayer"].Colors);
    LayerColors = resumed ? info[InitialLayers].Colors : _currentColors;
    _flowerPresenter->CreateFlower(_currentColors);
}

void FlowerChip::Serialize(XmlElement element) const {
    Xml::Set(element, "layer", layer);
    WriteColors(element, "color_", _currentColors);
    WriteColors(element, "initial_", LayerColors);
}

void FlowerChip::Deserialize(XmlElement element, SlotContent& record) {
    record["layer"].SetInt(Xml::Int(element, "layer"));
    const Colors current = ReadColors(element, "color_");
    const Colors initial = ReadColors(element, "initial_");
    record["coloredLayer"].Colors = current;
    // Setting this even when no initial_ attribute was found is what marks the record as resumed
    // for OnSetupByContentInfo.
    record[InitialLayers].Colors = initial.empty() ? current : initial;
}

void FlowerChip::OnChipDestroyed(const ISlotContent& content) {
    if (!IsMatchedBeside(content, *this) || !content.AsChip() || dynamic_cast<const FlowerChip*>(&content)) return;
    if (!Holds(_currentColors, content.slot->color())) return;
    // The aim holds only while Hit runs, so OnChangeLayer must be reached inside that call.
    // Clearing it afterwards leaves later hits from elsewhere to take the outer ring.
    _colorToDelete = content.slot->color();
    slot->Hit();
    _colorToDelete = ItemColor::Unknown;
}

void FlowerChip::OnChangeLayer(int leftLayersCount) {
    // The ring that goes is always the outermost, so one that was aimed at moves there first.
    if (const auto aimedAt = std::ranges::find(_currentColors, _colorToDelete); aimedAt != _currentColors.end()) {
        // With two rings and the aim at the inner, [inner, outer] becomes [outer, inner], and the
        // last is then cut off.
        std::rotate(aimedAt, aimedAt + 1, _currentColors.end());
        _flowerPresenter->CreateFlower(_currentColors);
    }
    // Also keeps resize from growing the list with colours nobody chose.
    if (std::ssize(_currentColors) <= leftLayersCount) return;
    const ItemColor lost = _currentColors.back();
    _currentColors.resize(leftLayersCount);
    StartRoutine(ShedOuterRing(lost));
}

// The list is already shorter when this runs, so the lost colour comes as an argument. The petals
// stay drawn until the clip ends, and the redraw then hides them.
Routine FlowerChip::ShedOuterRing(ItemColor color) {
    if (const Ref<IEffect> petals = EmitEffect(destroyingEffect, GetNode().Position())) {
        petals->Repaint(color);
        petals->Play();
    }
    co_yield animator->PlayAndWait("LayerDown");
    _flowerPresenter->CreateFlower(_currentColors);
}

void FlowerChip::OnCreateDestroyingEffect(IEffect& effect) {
    if (!_currentColors.empty()) effect.Repaint(_currentColors.front());
}

Routine FlowerChip::Destroying() {
    return animator->PlayAndWait("Destroying");
}

}  // namespace pawlora
