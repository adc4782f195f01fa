#include "board/extensions/AntiGravitation.h"

#include "board/field/Slot.h"

namespace pawlora {

static const RegisterComponent<AntiGravitation> registerAntiGravitation{"AntiGravitation"};

void AntiGravitation::Setup(LevelExtensionInfo& record) {
    for (Slot* slot : Slot::all()) {
        const SlotExtension* flags = record.GetSlot(slot->position);
        slot->falling.clear();
        for (const Side side : straightSides) {
            if (flags && (*flags)[EnumName(side)].Bool()) slot->falling.push_back({side});
        }
        slot->CulculateFallingSlot();
    }
}

const std::vector<EffectPath>& AntiGravitation::EffectPaths() {
    if (_effectPaths.empty()) {
        for (Slot* slot : Slot::all()) {
            if (!IsFlagged(*slot, "startFrom") && !slot->HasGenerator()) continue;
            if (EffectPath path = Trace(*slot); path.Slots.size() > 1) _effectPaths.push_back(std::move(path));
        }
    }
    // The board slides about, and is still off the screen when the level starts.
    for (EffectPath& path : _effectPaths) {
        path.Positions.clear();
        for (const Slot* slot : path.Slots) path.Positions.push_back(slot->GetNode().Position());
    }
    return _effectPaths;
}

bool AntiGravitation::IsFlagged(const Slot& slot, std::string_view flag) const {
    const SlotExtension* flags = info.GetSlot(slot.position);
    return flags && (*flags)[flag].Bool();
}

Slot* AntiGravitation::NextOnPath(const Slot& slot) const {
    for (const Side side : straightSides) {
        if (slot[side] && IsFlagged(slot, fmt::format("draw_{}", EnumName(side)))) return slot[side];
    }
    return nullptr;
}

// A path that leads in a circle ends before it meets itself.
EffectPath AntiGravitation::Trace(Slot& start) const {
    EffectPath path;
    for (Slot* slot = &start; slot && std::ranges::count(path.Slots, slot) == 0; slot = NextOnPath(*slot))
        path.Slots.push_back(slot);
    return path;
}

}  // namespace pawlora
