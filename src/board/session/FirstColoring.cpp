/*
 * Chooses the colours of a level and gives every chip of unknown colour one before play starts.
 * DrawColorMask maps working colours to the colours shown. ColorFirstBoard fills the unknown chips
 * with working colours, asking the rule to avoid ready matches, and translates chips and blocks
 * through the mask last, because the rule compares working colours.
 */
#include "board/session/FirstColoring.h"

#include "board/kit/Utils.h"
#include "board/rule/LevelRule.h"

namespace pawlora {
namespace {

using Colors = std::vector<ItemColor>;
using ItemColorUtils::physiscalColors;

Colors FixedColors(const LevelDesign& design) {
    using enum ItemColor;
    Colors colors = design.mask.empty() ? Colors{Red, Green, Yellow, Blue, Purple, Orange} : design.mask;
    // Colours named in the design are taken out before any gap is filled. With red, an open entry
    // and blue, the open entry gets a colour other than red and blue, and no two gaps get the same
    // one.
    Colors unused(physiscalColors.begin(), physiscalColors.end());
    for (const ItemColor color : colors) std::erase(unused, color);
    for (ItemColor& color : colors) {
        if (IsPhysicalColor(color)) continue;
        color = Utils::GetRandom(unused);
        std::erase(unused, color);
    }
    return colors;
}

// Gives a reference into the record, so assigning to it recolours the design itself.
ItemColor& ColorOf(SlotContent& record) {
    return record["color"].ItemColor;
}

/// Colours the two halves of a chessboard in turn, so that each half can look at all its neighbours.
class ChipColoring {
public:
    ChipColoring(LevelDesign& design, const Colors& keys, const LevelRule& rule) : _keys(keys), _rule(rule) {
        // Every chip has to be entered before the second loop, which looks up neighbours. The map
        // points into the design, so its slots must stay in place while this object lives.
        for (SlotSettings& slot : design.slots) {
            if (slot.chip()) _chips[slot.position] = &ColorOf(*slot.chip());
        }
        for (const SlotSettings& slot : design.slots) {
            if (!slot.chip() || !IsUnknown(*_chips[slot.position])) continue;
            _open.push_back(
                {slot.position, rule.ColorGeneration(keys, Around(slot.position), GenerationType::AllUnkonwn)});
        }
    }

    // The first odd pass sees only colours that were fixed beforehand. Once the even cells are
    // filled, the odd ones are drawn again with all their neighbours known.
    void Run() {
        Pass(GenerationType::OddSlots, false);
        Pass(GenerationType::EvenSlots, false);
        Pass(GenerationType::OddSlots, true);
    }

private:
    struct OpenChip {
        int2 Position;
        Colors Candidates;
    };

    NearColors Around(int2 position) const {
        NearColors nears;
        for (const Side side : allSides) {
            const auto chip = _chips.find(position + side);
            if (chip != _chips.end() && IsMatchableColor(*chip->second)) nears.Set(side, *chip->second);
        }
        return nears;
    }

    void Pass(GenerationType half, bool isFinal) {
        for (const auto& [position, firstCandidates] : _open) {
            // Comparing with 0 also works for negative sums: (-3, 0) gives -1 and counts as odd.
            const bool isEven = (position.x + position.y) % 2 == 0;
            if (isEven != (half == GenerationType::EvenSlots)) continue;
            const NearColors nears = Around(position);
            // The final pass asks for colours that match no straight neighbour. If none is left, a
            // random key is taken, and a match may then arise.
            const Colors candidates =
                isFinal ? _rule.ColorGeneration(_keys, nears, GenerationType::EvenFinal) : firstCandidates;
            *_chips[position] =
                candidates.empty() ? Utils::GetRandom(_keys) : _rule.ColorGeneration(candidates, nears, half).at(0);
        }
    }

    const Colors& _keys;
    const LevelRule& _rule;
    std::map<int2, ItemColor*> _chips;
    std::vector<OpenChip> _open;
};

}  // namespace

ColorMask DrawColorMask(const LevelDesign& design, int randomSeed) {
    // The product is taken unsigned so that a large one wraps around instead of overflowing. Seed
    // 7 and level 3 give 21.
    URandom random(static_cast<int32_t>(static_cast<uint32_t>(randomSeed) * static_cast<uint32_t>(design.number)));
    const Colors shown = design.randomizeColors ? Utils::Unsort(physiscalColors, &random) : FixedColors(design);
    ColorMask mask;
    // `at` throws if `colorCount` exceeds either list.
    for (int i = 0; i < design.colorCount; ++i) mask.Set(physiscalColors.at(i), shown.at(i));
    return mask;
}

void ColorFirstBoard(LevelDesign& design, const ColorMask& mask, const LevelRule& rule) {
    const Colors keys = mask.Keys();
    ChipColoring(design, keys, rule).Run();
    for (SlotSettings& slot : design.slots) {
        for (SlotContent& record : slot.content) {
            if (record.HasParameter("color") && IsUnknown(ColorOf(record))) ColorOf(record) = Utils::GetRandom(keys);
        }
        for (SlotContent* record : {slot.chip(), slot.block()}) {
            // Each record may be translated only once: if red maps to blue and blue to green, a
            // second run would turn a red chip green.
            if (record && IsPhysicalColor(ColorOf(*record))) ColorOf(*record) = mask.Get(ColorOf(*record));
        }
    }
}

}  // namespace pawlora
