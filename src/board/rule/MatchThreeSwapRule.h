#pragma once

#include "board/kit/Utils.h"
#include "board/rule/BoosterPlanner.h"
#include "board/rule/LevelRule.h"
#include "board/rule/SwapGesture.h"
#include "engine/tween/Tween.h"

namespace pawlora {

class IChipMix;
class IEffect;

/// What happens when two boosters are swapped into each other.
struct BombMix {
    void Describe(Fields& fields);
    Pair<std::string_view> pair() const { return {firstBomb.Name(), secondBomb.Name()}; }

    ContentTemplate<IChip> firstBomb;
    ContentTemplate<IChip> secondBomb;
    ContentTemplate<IChipMix> mix;
};

/// The rule in which the player swaps neighbouring chips to line up three or more.
class MatchThreeSwapRule : public LevelRule {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    void Control(bool touchBegan, bool isPress, bool isOverUI, Vec2 point) override;
    bool IsThereAnyMoves() override { return !FindMoves().empty(); }
    bool IsThereAnySolutions() override { return !FindSolutions().empty(); }
    std::vector<ItemColor> ColorGeneration(const std::vector<ItemColor>& colors, const NearColors& nears,
                                           GenerationType type) const override;

    std::optional<Solution> MatchAnaliz(Slot& slot) const { return MatchFinder(squares).MatchAnaliz(slot); }
    std::vector<Solution> FindSolutions() const { return MatchFinder(squares).FindSolutions(); }
    std::vector<Move> FindMoves() const { return MatchFinder(squares).FindMoves(oneChipsSwaps); }
    /// Hits the largest matches that do not overlap, and has their boosters formed.
    void MatchSolutions(std::vector<Solution> solutions);

    /// True when a swap was attempted, whatever comes of it.
    bool SwapByPlayer(Slot* a, Slot* b);
    bool SwapByPlayer(Slot& slot, Side side);
    Routine SwapByPlayerRoutine(Ref<Slot> a, Ref<Slot> b);
    bool IsSwaping() const { return _swaping; }
    /// The row for these two chips, in either order, or null.
    const BombMix* FindMix(const IChip* first, const IChip* second) const;

    bool CanActivateBooster(const Slot& slot) const;
    void ActivateBooster(Slot& slot);

    /// The next booster is to form in this slot, as if the player had swapped there.
    void PreferForBooster(Slot& slot) { _planner.lastSwaped.push_back(&slot); }
    void UnselectPressedSlots() { _gesture.UnselectPressedSlots(); }
    /// Shows a move if the player stays idle for `hint_delay`.
    void ShowHintRoutine();

    std::vector<std::string> GetSoundNames() const { return {"SwapBegin", "SwapFailed"}; }

    /// 0 turns the hints off.
    float hint_delay = 10;
    /// A chip may be swapped into an empty slot.
    bool oneChipsSwaps = false;
    bool squares = true;

protected:
    Routine SessionModes(PlayingMode mode) override;

private:
    void Praise();
    Routine ShowHint();

    void HitSolution(const Solution& solution);
    void GatherChips(const Solution& solution);
    Routine FormBooster(Tween gathering, Ref<Slot> slot, const IChip* booster, ItemColor color);

    bool CanSwap(const Slot* a, const Slot* b) const;
    Routine MixBoosters(Ref<Slot> a, Ref<Slot> b, const BombMix* row);
    Routine SwapChips(Ref<Slot> a, Ref<Slot> b);
    void EndSwap(Slot& a, Slot& b);
    void CompleteSwap(Slot& a, Slot& b, std::vector<Solution> solutions);
    void SpendMove();

    SwapGesture _gesture{*this};
    BoosterPlanner _planner;
    std::vector<BombMix> _bombMixes;
    ContentTemplate<IEffect> _boosterGenerationEffect;
    /// The matches and mixes since the board was last at rest.
    int _matchTrick = 0;
    bool _swaping = false;
    RoutineHandle _hint;
};

}  // namespace pawlora
