/*
 * Holds the state of one attempt: score, moves, goals, colours and the session's copy of the
 * design. Design and mask are set first, then Bake makes the rule, colours a new board, makes the
 * goals and closes the setters. The moves live in the design, so burning or adding them changes
 * that copy, while the star count is worked out from the score at each query. The current session
 * is kept per run behind a shared pointer, and completion is remembered once the goals report it.
 */
#include "board/session/SessionInfo.h"

#include "board/Project.h"
#include "board/content/chips/IChip.h"
#include "board/content/goals/ILevelGoal.h"
#include "board/content/goals/TargetCounter.h"
#include "board/content/physics/IChipPhysic.h"
#include "board/content/reactions/Reaction.h"
#include "board/extensions/DeepLevelEdges.h"
#include "board/rule/LevelRule.h"
#include "board/session/FirstColoring.h"
#include "engine/core/Random.h"

namespace pawlora {
namespace {

struct CurrentSession {
    std::shared_ptr<SessionInfo> Session;
};

}  // namespace

SessionInfo* SessionInfo::current() {
    return PerRun<CurrentSession>().Session.get();
}

void SessionInfo::SetCurrent(std::shared_ptr<SessionInfo> session) {
    PerRun<CurrentSession>().Session = std::move(session);
}

SessionInfo::SessionInfo() : _gameNumber(Random::Cosmetic().Guid()) {}

SessionInfo::SessionInfo(const LevelDesign& level) : SessionInfo() {
    // Runs before anything is emitted, so a design that it rejects leaves no rule or goals behind.
    level.Validate();
    SetDesign(level.Clone());
    SetMask();
    Bake(true);
}

SessionInfo::~SessionInfo() = default;

void SessionInfo::SetDesign(LevelDesign level) {
    if (!_baked) design = std::make_shared<LevelDesign>(std::move(level));
}

void SessionInfo::SetMask(ColorMask mask) {
    if (!_baked) colorMask = std::move(mask);
}

void SessionInfo::SetMask() {
    if (!_baked && design) colorMask = DrawColorMask(*design, Project::randomSeed());
}

void SessionInfo::Bake(bool colorGeneration) {
    // The order matters: the colouring needs the rule, and PlaceDeepWindow searches the goals for
    // a direction.
    rule = Content::Emit(design->type);
    activeArea = design->area();
    if (colorGeneration) ColorFirstBoard(*design, colorMask, *rule);
    CreateGoals();
    if (design->deep) PlaceDeepWindow();
    chipPhysic = IChipPhysic::Create(design->chipPhysic);
    _baked = true;
}

void SessionInfo::CreateGoals() {
    for (LevelGoalInfo& entry : design->goals) {
        _goals.push_back(Content::Emit(entry.goalTemplate));
        _goals.back()->SetInfo(entry, *this);
    }
    // A second pass, so that all goals are in the list with their info set before the first one
    // initialises.
    for (const auto& goal : _goals) goal->Initialize();
}

void SessionInfo::PlaceDeepWindow() {
    const auto leader = std::ranges::find_if(
        _goals, [](const auto& goal) { return static_cast<bool>(goal.template As<IDeepLevelGoal>()); });
    const bool climbs =
        leader != _goals.end() && leader->As<IDeepLevelGoal>()->GetDirection() == DeepLevelDirection::Up;
    // Without a goal that climbs, the window starts at the far end: a deepHeight of 20 and a
    // height of 9 give row 11. With one it starts at row 0.
    deepIndex = climbs ? 0 : design->deepHeight - design->height();
    activeArea.position.y = deepIndex;
    Content::Emit<DeepLevelEdges>();
}

void SessionInfo::AddScorePoint(int count, int multiplier) {
    // A multiplier below 1 counts as 1, so 50 points times 0 still add 50.
    Score.Set(Score.Value() + count * std::max(multiplier, 1));
    Project::events().onScoreChanged.Invoke();
    // Compares the count before with the count now, so one gain that crosses two thresholds raises
    // a single event.
    if (std::exchange(_starCount, GetStarCount()) != GetStarCount()) Project::events().onReachedTheStar.Invoke();
}

int SessionInfo::GetStarCount() const {
    if (GetScore() >= design->thirdStarScore) return 3;
    if (GetScore() >= design->secondStarScore) return 2;
    return GetScore() >= design->firstStarScore ? 1 : 0;
}

bool SessionInfo::BurnMove() {
    if (OutOfLimit()) return false;
    design->SetMovesCountValue(GetMovesCount() - 1);
    ++NumberOfBurnedMoves;
    return true;
}

void SessionInfo::IncreaseMovesCount(int moves) {
    design->SetMovesCountValue(GetMovesCount() + moves);
    if (rule) rule->OnMovesAdded();
}

void SessionInfo::IncreaseMovesCountFromRefill(int moves) {
    IncreaseMovesCount(moves);
    NumberOfRefills.Set(NumberOfRefills.Value() + 1);
    if (OutOfMovesDisplayedCount == 1) ScoreBeforeFirstRefill = GetScore();
}

bool SessionInfo::IsBeforeFirstMove() {
    return !IsCompleteTarget() && GetMovesCount() == design->StartingMovesCount();
}

bool SessionInfo::IsCompleteTarget() {
    // An absent goal counts as not complete, while an empty list counts as complete.
    if (!_isCompleteTarget)
        _isCompleteTarget = std::ranges::all_of(_goals, [](const auto& goal) { return goal && goal->IsComplete(); });
    return _isCompleteTarget;
}

bool SessionInfo::HasGoalOf(const std::type_info& type) const {
    return std::ranges::any_of(_goals, [&](const auto& goal) { return goal && typeid(*goal.Get()) == type; });
}

bool SessionInfo::IsFailedTarget() const {
    return std::ranges::any_of(_goals, [](const auto& goal) { return goal && goal->IsFailed(); });
}

void SessionInfo::CompleteAllGoals() {
    for (const auto& goal : _goals) {
        if (goal) goal->Complete();
    }
}

OrderedMap<std::string, int> SessionInfo::Goals() const {
    OrderedMap<std::string, int> status;
    for (const auto& goal : _goals) {
        if (goal) status.AddPairs(goal->GetGoalsStatus());
    }
    return status;
}

float SessionInfo::GetGoalsCompletionPercentage() const {
    float sum = 0;
    int count = 0;
    for (const auto& goal : _goals) {
        if (!goal) continue;
        for (const auto& counter : goal->Counters()) {
            if (!counter) continue;
            sum += counter->complete ? 1 : counter->GetPercentCompleted();
            ++count;
        }
    }
    // A complete counter weighs 1 and the others their fraction, so 1, 0.5 and 0 give 1.5 / 3 *
    // 100 = 50. Without counters the answer is 0.
    return count > 0 ? std::max(0.0f, sum / count * 100) : 0;
}

void SessionInfo::AddReaction(std::unique_ptr<IReactionProvider> provider) {
    _reactions.push_back(std::move(provider));
}

void SessionInfo::AddBoosterUsage(const IChip& booster) {
    ++_boosters[TypeName(typeid(booster))];
}

}  // namespace pawlora
