/*
 * Resolves the matches on the board into hits and boosters, praises long cascades and shows a hint
 * to an idle player. In Matching mode SessionModes hands the matches to MatchSolutions, which
 * drops overlaps, consults the planner, hits every accepted match and only then lets the larger
 * ones gather. That order matters, because the hit needs the planned booster and GatherChips takes
 * only chips that are already being destroyed. FormBooster finishes the work over several frames.
 * Hits add to `_matchTrick`, which is spent on praise when the board comes to rest.
 */
#include "board/rule/MatchThreeSwapRule.h"

#include "app/audio/AudioAssistant.h"
#include "board/BoardController.h"
#include "board/Project.h"
#include "board/content/chips/SimpleChip.h"
#include "board/content/effects/IEffect.h"
#include "board/field/FieldAssistant.h"
#include "board/field/Slot.h"
#include "board/session/LevelPorts.h"
#include "board/session/SessionInfo.h"
#include "contracts/GameplaySignals.h"
#include "engine/tween/Tweens.h"

namespace pawlora {
namespace {

const RegisterComponent<MatchThreeSwapRule> registerMatchThreeSwapRule{"MatchThreeSwapRule"};

/// Smaller matches vanish where they lie.
constexpr size_t ChipsThatGather = 4;

/// The largest first; a match that shares a cell with an accepted one is dropped whole.
std::vector<Solution> WithoutOverlaps(std::vector<Solution> solutions) {
    // The sort is stable, so matches of equal potential keep the order in which they were found:
    // 3, 5, 3 becomes 5, 3, 3.
    std::ranges::stable_sort(solutions, std::greater(), &Solution::potential);
    std::set<int2> taken;
    const auto isFree = [&](const ISlotContent* content) { return !taken.contains(content->slot->position); };
    std::vector<Solution> accepted;
    for (Solution& solution : solutions) {
        // Repeats go here too: a row of four is found once from each of its chips, the first copy
        // takes the four cells, and the other three are refused.
        if (!std::ranges::all_of(solution.contents, isFree)) continue;
        for (const ISlotContent* content : solution.contents) taken.insert(content->slot->position);
        accepted.push_back(std::move(solution));
    }
    return accepted;
}

/// The chip stretches towards the target, if it lies in line with it, and then darts there.
Sequence AnimateBoosterGeneration(ISlotContent& chip, const Slot& target) {
    // Half the delay goes to the stretch or the wait and half to the dart, so 0.4 gives two steps
    // of 0.2. A chip already on the target skips the first step.
    const float step = Project::main()->after_match_delay / 2;
    const int2 way = target.position - chip.slot->position;
    Sequence flight(chip);
    if (way.x != 0 && way.y != 0) {
        flight.AppendInterval(step);
    } else if (way != int2::zero) {
        flight.Append(ScaleTo(chip, way.y != 0 ? Vec2(0.8f, 1.2f) : Vec2(1.2f, 0.8f), step).Ease(Ease::InOutBack));
    }
    flight.Append(LocalMoveTo(chip, Vec2(way.x, way.y) * Project::main()->slot_offset, step).Ease(Ease::InCirc));
    return flight.Join(ScaleTo(chip, 0.3f, step).Ease(Ease::Linear));
}

/// The chip whose move makes the match points the way, and the others of the match flash.
void ShowMove(const Move& move) {
    // The match may belong to the chip at either end of the swap. If none of its contents stands
    // at `move.from`, the chip at `move.to` is the mover and the direction is reversed.
    const auto standsAtStart = [&](const ISlotContent* content) { return content->slot->position == move.from; };
    const auto [from, to] = std::ranges::any_of(move.solution.contents, standsAtStart) ? std::pair(move.from, move.to)
                                                                                       : std::pair(move.to, move.from);
    for (const ISlotContent* content : move.solution.contents) {
        if (content->AsChip() && content->slot->position != from) content->AsChip()->Flashing();
    }
    Slot::HasSlot(from)->chip()->Hint(to - from);
}

}  // namespace

void BombMix::Describe(Fields& fields) {
    fields("firstBomb", firstBomb);
    fields("secondBomb", secondBomb);
    fields("mix", mix);
}

void MatchThreeSwapRule::Describe(Fields& fields) {
    LevelRule::Describe(fields);
    fields("combination", _planner.combinations);
    fields("bombMix", _bombMixes);
    fields("boosterGenerationEffect", _boosterGenerationEffect);
    fields("tapDelay", _gesture.tapDelay);
    fields("hint_delay", hint_delay);
    fields("oneChipsSwaps", oneChipsSwaps);
    fields("squares", squares);
}

void MatchThreeSwapRule::Initialize() {
    LevelRule::Initialize();
    _signals->Subscribe<GameplayUnselectPressedSlotsSignal>(*this, &MatchThreeSwapRule::UnselectPressedSlots);
    _signals->Subscribe<GameplayBoardShowHintSignal>(*this, &MatchThreeSwapRule::ShowHintRoutine);
}

Routine MatchThreeSwapRule::SessionModes(PlayingMode mode) {
    if (mode == PlayingMode::Gravity) {
        co_yield NextFrame;
    } else if (mode == PlayingMode::Matching) {
        // One pass for each call: the matches found are hit and a frame goes by, or the routine
        // ends at once when there are none.
        std::vector<Solution> solutions = FindSolutions();
        if (solutions.empty()) co_return;
        MatchSolutions(std::move(solutions));
        co_yield NextFrame;
    } else if (mode == PlayingMode::Wait) {
        Praise();
        if (hint_delay > 0) ShowHintRoutine();
    }
}

void MatchThreeSwapRule::Praise() {
    constexpr int leastPraised = 4;
    constexpr int matchesPerGrade = 2;
    // The count is reset even when it is too small for praise, so matches do not add up from one
    // rest to the next.
    const int matches = std::exchange(_matchTrick, 0);
    if (matches < leastPraised) return;
    // Four or five matches give grade 0, six or seven give 1, and so on; YouRock caps the larger
    // counts.
    const int grade =
        std::min((matches - leastPraised) / matchesPerGrade, static_cast<int>(EncouragingInformationTypes::YouRock));
    _signals->Fire(ShowEncouragingInformationSignal{static_cast<EncouragingInformationTypes>(grade)});
}

// Restarts the countdown, so that a single one runs at a time. ShowHint sets the flag once a hint
// is on show, and while it is set no further countdown starts.
void MatchThreeSwapRule::ShowHintRoutine() {
    if (SessionInfo::current()->settings.showHints) return;
    _hint.Stop();
    _hint = StartRoutine(ShowHint());
}

Routine MatchThreeSwapRule::ShowHint() {
    for (const double deadline = Time::Now() + hint_delay; Time::Now() < deadline;) {
        if (GetMode() != PlayingMode::Wait) co_return;
        co_yield NextFrame;
    }
    SessionInfo& session = *SessionInfo::current();
    if (session.TutorialActive.Value() || !session.settings.AllowShowHint) co_return;
    // Search and display happen without a yield between them, because a Solution points into the
    // live board.
    const std::vector<Move> moves = FindMoves();
    if (moves.empty()) co_return;
    ShowMove(moves[Random::Cosmetic().Range(0, static_cast<int>(moves.size()))]);
    session.settings.showHints = true;
}

// Looks at the straight neighbours only. For AllUnkonwn and EvenFinal it returns every colour that
// matches none of them, which may be an empty list. For the other types it returns exactly one
// random colour, and refuses only a colour that matches on two opposite sides. With red on the
// left and blue on the right, red is refused in the first case and allowed in the second; with red
// on both sides it is refused in both, unless no other colour is left.
std::vector<ItemColor> MatchThreeSwapRule::ColorGeneration(const std::vector<ItemColor>& colors,
                                                           const NearColors& nears, GenerationType type) const {
    const bool avoidsNeighbours = type == GenerationType::AllUnkonwn || type == GenerationType::EvenFinal;
    std::vector<ItemColor> allowed;
    for (const ItemColor color : colors) {
        const auto matches = [&](Side side) { return nears.ContainsKey(side) && IsMatchWith(nears.Get(side), color); };
        const auto refuses = [&](Side side) {
            return matches(side) && (avoidsNeighbours || matches(MirrorSide(side)));
        };
        if (std::ranges::none_of(straightSides, refuses)) allowed.push_back(color);
    }
    if (avoidsNeighbours) return allowed;
    return {Utils::GetRandom(allowed.empty() ? colors : allowed)};
}

void MatchThreeSwapRule::MatchSolutions(std::vector<Solution> solutions) {
    if (!SessionInfo::current()->isPlaying) return;
    solutions = WithoutOverlaps(std::move(solutions));
    // Raised before any booster starts to form, as FormBooster stamps the new booster with this
    // value.
    ++matchDate;
    _planner.CheckSolutionsForCombinations(solutions);
    for (const Solution& solution : solutions) HitSolution(solution);
    for (const Solution& solution : solutions) {
        if (solution.contents.size() >= ChipsThatGather) GatherChips(solution);
    }
}

void MatchThreeSwapRule::HitSolution(const Solution& solution) {
    std::vector<Slot*> slots;
    for (ISlotContent* content : solution.contents) {
        content->birthDate = -1;
        slots.push_back(content->slot.Get());
    }
    const HitContextPtr context = HitContext::Create(slots, HitReason::Matching);
    for (Slot* slot : slots) {
        if (solution.bomb) slot->Highlight();
        slot->Hit(context);
    }
    ++_matchTrick;
}

// Needs `bombSlot` to be set, also for a match that makes no booster. The flights are all inserted
// at time 0, so they run side by side.
void MatchThreeSwapRule::GatherChips(const Solution& solution) {
    Slot& target = *solution.bombSlot;
    Sequence gathering(*this);
    std::set<const ISlotContent*> flying;
    for (ISlotContent* content : solution.contents) {
        auto* chip = dynamic_cast<SimpleChip*>(content);
        // A chip in a slot that takes no hits stays, and so must not fly.
        if (!chip || !chip->destroying || !flying.insert(chip).second) continue;
        gathering.Insert(0, AnimateBoosterGeneration(*chip, target));
        chip->SetBoosterGenerationSequence(gathering);
    }
    // Held until FormBooster plays it, a frame later.
    gathering.Pause();
    StartRoutine(FormBooster(gathering, target, solution.bomb, solution.color));
}

Routine MatchThreeSwapRule::FormBooster(Tween gathering, Ref<Slot> slot, const IChip* booster, ItemColor color) {
    // Read before the first yield, since another pass may raise `matchDate` while the chips fly.
    const int birthDate = matchDate;
    // Nothing may fall into the slot before its booster is there.
    ISlotContent::gravityLockers().Add(*slot);
    // The chips begin their destruction a frame after the hit.
    co_yield NextFrame;
    if (const Ref<IEffect> effect =
            booster ? EmitEffect(_boosterGenerationEffect, slot->GetNode().Position()) : nullptr)
        effect->Play();
    co_yield gathering.Play();
    if (ISlotContent* born = FieldAssistant::main()->Add(booster, slot.Get(), color)) born->birthDate = birthDate;
    ISlotContent::gravityLockers().Remove(*slot);
}

}  // namespace pawlora
