/*
 * Picks the bot's next move greedily, by scoring what each possible move would hit. Planner first
 * finds the worth of the best single slot, against which boosters are measured. Choose then goes
 * through the loose chips of the active slots, scores a tap on each booster and each swap with a
 * loose neighbour, and passes them to Consider, which keeps the best. Swaps are tried out on the
 * running board's own model and taken back at once, so the board is unchanged when the choice is
 * made.
 */
#include "levels/play/Bot.h"

#include "board/content/blocks/Crate.h"
#include "board/content/blocks/Ice.h"
#include "board/content/blocks/Shell.h"
#include "board/content/boosters/CrossBomb.h"
#include "board/content/boosters/NodeBomb.h"
#include "board/content/boosters/RocketChip.h"
#include "board/content/chips/FleaChip.h"
#include "board/content/chips/FlowerChip.h"
#include "board/content/chips/StoneChip.h"
#include "board/content/goals/ILevelGoal.h"
#include "board/field/Slot.h"
#include "board/rule/MatchThreeSwapRule.h"
#include "board/session/SessionInfo.h"

namespace pawlora {
namespace {

/// Worth is counted in plain chips that no goal asks for.
constexpr float PerGoalPoint = 2.5f;
constexpr float PerObstacle = 3;
/// A booster is worth this many times the best that one slot offers, and its size in chips besides.
constexpr float BoosterOverBestSlot = 0.8f;

template <class... Kinds>
bool IsAnyOf(const ISlotContent* content) {
    return (dynamic_cast<const Kinds*>(content) || ...);
}

bool IsLoose(const Slot* slot) {
    return slot && slot->isActiveSlot && slot->chip() && !slot->block();
}

/// Whether a match of that colour next to the slot does something to it.
bool FeelsMatch(const Slot& slot, ItemColor color) {
    // A flower reacts only to the colours it shows at the moment; the other kinds listed react to
    // any colour.
    const ISlotContent* content = slot.GetCurrentContent();
    if (const auto* flower = dynamic_cast<const FlowerChip*>(content))
        return std::ranges::count(flower->CurrentColors(), color) > 0;
    return IsAnyOf<Crate, Ice, Shell, StoneChip, FleaChip>(content);
}

class Planner {
public:
    explicit Planner(MatchThreeSwapRule& rule) : _rule(rule) {
        // Has to be complete before any move is scored, since BlastWorth, MatchWorth and MixWorth
        // use it.
        for (const Slot* slot : Slot::allActive()) _bestSlot = std::max(_bestSlot, Worth(*slot));
    }

    std::optional<BotMove> Choose() {
        for (Slot* slot : Slot::allActive()) {
            if (!IsLoose(slot)) continue;
            if (_rule.CanActivateBooster(*slot)) Consider({slot->position, slot->position}, BlastWorth(*slot));
            for (const Side side : straightSides) {
                // A swap has a direction: both MixWorth and Consider look at the cell where it
                // ends.
                if (Slot* other = slot->Near(side); IsLoose(other) && slot->SwapActive && other->SwapActive)
                    Consider({slot->position, other->position}, SwapWorth(*slot, *other));
            }
        }
        return _best;
    }

private:
    void Consider(BotMove move, float worth) {
        // Worthless moves are dropped before the height is taken off, so a weak move near the top
        // can still be chosen, even below zero, when there is no other. Height weighs little: row
        // 8 costs 0.4, less than one plain chip. On a tie the move found first stays.
        if (worth <= 0) return;
        // A move low on the board stirs more of it.
        worth -= 0.05f * move.To.y;
        if (_best && worth <= _bestWorth) return;
        _best = move;
        _bestWorth = worth;
    }

    static float Worth(const Slot& slot) {
        const ISlotContent* content = slot.GetCurrentContent();
        // An empty or indestructible slot starts at 0, a coloured chip at 1 and anything else at
        // 3. A coloured chip that one open goal assesses at 1 thus comes to 1 + 2.5 = 3.5.
        float worth = !content || !content->destroyable()       ? 0
                      : content->AsChip() && content->colored() ? 1
                                                                : PerObstacle;
        for (const auto& goal : SessionInfo::current()->GetGoals()) {
            if (!goal->IsComplete()) worth += PerGoalPoint * goal->GetAssess(slot);
        }
        // The shell is worth hitting for what it throws, which no goal can tell from the slot.
        return IsAnyOf<Shell>(content) ? worth + 4 * PerObstacle : worth;
    }

    template <class Condition>
    static float WorthWhere(Condition reaches) {
        float worth = 0;
        for (const Slot* slot : Slot::allActive()) worth += reaches(*slot) ? Worth(*slot) : 0;
        return worth;
    }

    /// Of setting off the slot's chip; nothing for a chip that is no booster.
    float BlastWorth(const Slot& origin) const {
        const IChip* chip = origin.chip();
        if (!dynamic_cast<const IBomb*>(chip)) return 0;
        // The order of these tests matters. A node bomb gets an eighth of what all coloured slots
        // are worth, so 40 plain chips make 5. A bomb of no kind named here counts the three by
        // three cells around it, and a CrossBomb its own column or row.
        if (IsAnyOf<RocketChip>(chip)) return _bestSlot + 1;
        if (IsAnyOf<NodeBomb>(chip))
            return WorthWhere([](const Slot& slot) { return IsPhysicalColor(slot.color()); }) / 8;
        if (!IsAnyOf<CrossBomb>(chip))
            return WorthWhere(
                [&](const Slot& slot) { return slot.position.EightSideDistanceTo(origin.position) <= 1; });
        const bool vertical = chip->name() == "VerticalBomb";
        return WorthWhere([&](const Slot& slot) { return vertical ? slot.x() == origin.x() : slot.y() == origin.y(); });
    }

    float MatchWorth(const Solution& solution) const {
        float worth = 0;
        // An obstacle that touches two chips of the match counts only once.
        std::set<const Slot*> touched;
        for (const ISlotContent* content : solution.contents) {
            worth += Worth(*content->slot);
            for (const Side side : straightSides) {
                const Slot* next = Slot::HasSlot(content->slot->position + side);
                if (next && FeelsMatch(*next, solution.color) && touched.insert(next).second) worth += Worth(*next);
            }
        }
        // With a best slot of 3.5, a potential of 4 adds 0.8 * 3.5 + 6 = 8.8, and a potential of 5
        // adds 17.6.
        return solution.potential < 4 ? worth
                                      : worth + (solution.potential - 3) * (BoosterOverBestSlot * _bestSlot + 6);
    }

    float MixWorth(const Slot& from, const Slot& to) const {
        // Looks past a node bomb to the chip that it is mixed with. If that chip has a colour, all
        // slots of the colour count; otherwise it is the five by five cells around the target, and
        // twice the best slot.
        const Slot& partner = IsAnyOf<NodeBomb>(from.chip()) ? to : from;
        if (IsPhysicalColor(partner.color()))
            return WorthWhere([&](const Slot& slot) { return slot.color() == partner.color(); });
        return WorthWhere([&](const Slot& slot) { return slot.position.EightSideDistanceTo(to.position) <= 2; }) +
               2 * _bestSlot;
    }

    float SwapWorth(Slot& from, Slot& to) const {
        if (_rule.FindMix(from.chip(), to.chip())) return MixWorth(from, to);
        if (IsPhysicalColor(from.color()) && from.color() == to.color()) return 0;
        // Outside a mix, a swap that involves a node bomb earns nothing for a blast.
        const bool setsOff = !IsAnyOf<NodeBomb>(from.chip()) && !IsAnyOf<NodeBomb>(to.chip());
        float worth = 0;
        // The finder and BlastWorth have to see the chips where the move would leave them. The
        // second exchange must always follow, or the running game would keep a move that was only
        // tried.
        Slot::ExchangeChipsInModel(from, to);
        for (Slot* end : {&from, &to}) {
            if (const auto solution = _finder.MatchAnaliz(*end)) worth += MatchWorth(*solution);
            if (setsOff) worth += BlastWorth(*end);
        }
        Slot::ExchangeChipsInModel(from, to);
        return worth;
    }

    MatchThreeSwapRule& _rule;
    // Built from _rule, so it has to stay declared after it.
    MatchFinder _finder{_rule.squares};
    float _bestSlot = 0;
    std::optional<BotMove> _best;
    float _bestWorth = 0;
};

}  // namespace

std::optional<BotMove> ChooseMove() {
    // Each call needs a new Planner, because the best slot and best move hold only for the board
    // as it stands now.
    return Planner(*SessionInfo::current()->rule.As<MatchThreeSwapRule>()).Choose();
}

}  // namespace pawlora
