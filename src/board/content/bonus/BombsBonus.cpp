/*
 * Spends the remaining moves on plain chips, sending a trail to each that plants a random booster,
 * and then explodes the boosters one at a time. Construct must run before Logic, since it supplies
 * the click interceptor, the counter and the pools. A tap only raises a flag, which Logic,
 * CollapseBoosters and IsComplete check at their next step. Trails run as tweens beside the
 * routine, so Logic waits for the last flight before it counts or explodes what they planted.
 */
#include "board/content/bonus/BombsBonus.h"

#include "app/widgets/animation/CommonTweenAnimations.h"
#include "app/widgets/fading/UIGroupManager.h"
#include "app/windows/ClickInterceptor.h"
#include "board/Project.h"
#include "board/content/boosters/Booster.h"
#include "board/content/drawing/Bezier.h"
#include "board/content/effects/IEffect.h"
#include "board/content/hooks/ContentSound.h"
#include "board/field/FieldAssistant.h"
#include "board/field/Slot.h"
#include "board/kit/Utils.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<BombsBonus> registerBombsBonus{"BombsBonus"};

namespace {

constexpr Seconds TrailPause = 0.3f;
constexpr float TrailFlight = 1;
constexpr float TrailFade = 0.4f;
constexpr float ScoreFloat = 2;
constexpr Seconds ExplosionPause = 0.2f;
constexpr Seconds LastPause = 0.5f;
constexpr float BlinkAlpha = 0.23f;
constexpr float BlinkSeconds = 0.85f;
constexpr float PunchSeconds = 0.2f;

std::vector<Slot*> SlotsWithPlainChips() {
    std::vector<Slot*> slots;
    for (Slot* slot : Slot::allActive()) {
        // The cast fails on an empty slot, which is therefore left out.
        if (dynamic_cast<IDefaultSlotContent*>(slot->GetCurrentContent())) slots.push_back(slot);
    }
    return slots;
}

std::vector<Slot*> DrawTargets(int moves) {
    std::vector<Slot*> targets = SlotsWithPlainChips();
    // Ten plain chips and four moves mean six random removals. A negative move count is treated as
    // 0, since otherwise the loop would try to erase from an empty list.
    while (std::ssize(targets) > std::max(moves, 0)) {
        targets.erase(targets.begin() + Random::Game().Range(0, static_cast<int>(targets.size()) - 1));
    }
    return Utils::Unsort(targets);
}

std::vector<Ref<Booster>> ActiveBoosters() {
    // Boosters already being destroyed are included, so the show waits for them as well.
    return ILiveContent::GetAll<Booster>(
        [](const Booster& booster) { return booster.slot && booster.isActiveContent(); });
}

/// An S of random bend.
std::vector<Vec2> TrailPath(Vec2 from, Vec2 to) {
    Random& random = Random::Cosmetic();
    const Vec2 bend = Vec2{random.Range(-1, 2), random.Range(-1, 2)} * WorldBoardUnit();
    const Vec2 middle = Lerp(from, to, 0.5f);
    // The two controls bend to opposite sides. From (0, 0) to (6, 0) with a bend of (0, 1) they
    // are (2, 1) and (4, -1), and the curves meet at (3, 0) heading the same way, so the join has
    // no kink.
    const Vec2 first = Lerp(from, to, 1 / 3.0f) + bend;
    const Vec2 second = Lerp(from, to, 2 / 3.0f) - bend;

    std::vector<Vec2> path;
    Bezier{from, first, first, middle}.AppendTo(path);
    Bezier{middle, second, second, to}.AppendTo(path);
    return path;
}

}  // namespace

void BombsBonus::Describe(Fields& fields) {
    fields("speedUpTimeScale", _speedUpTimeScale);
    fields("initialTrailCount", _initialTrailCount);
    fields("scoreBase", _scoreBase);
    fields("scoreMultiplier", _scoreMultiplier);
    fields("scoreMultiplierSkipped", _scoreMultiplierSkipped);
    fields("bombTypes", _bombTypes);
    fields("tapToSkipText", _tapToSkipText);
    fields("trailEffectTemplate", _trailEffectTemplate);
    fields("floatingScoreTemplate", _floatingScoreTemplate);
    fields("canvasObject", _canvasObject);
}

void BombsBonus::Construct(UIGroupManager& uiGroups, ClickInterceptor& clickInterceptor) {
    _clickInterceptor = clickInterceptor;
    const Ref<UIGroupMember> counter = uiGroups.GetGroupMember(UIGroup::GAMEPLAY_MovesCounter);
    // Without a moves counter on the screen, the trails start from the canvas object.
    _movesCounter = counter ? counter->GetNode() : *_canvasObject;
    _trailObjectsPool.emplace(_trailEffectTemplate, *_canvasObject, _initialTrailCount);
    _floatingScoresPool.emplace(_floatingScoreTemplate, *_canvasObject, 1);
    Project::events().onLevelEnd.Subscribe(*this, &BombsBonus::HideSkipText);
}

void BombsBonus::OnKill() {
    // The listener holds `this`, so it must not outlive the bonus. The reference is empty if
    // Construct never ran.
    if (_clickInterceptor) _clickInterceptor->RemoveClickListener(*this);
    CompleteBonus::OnKill();
}

bool BombsBonus::IsComplete() const {
    // With no bomb types there is nothing to plant, so the bonus is over before it starts.
    if (_hasBeenSkipped || _bombTypes.empty()) return true;
    // Moves that have no plain chip to go to are forfeit, or the show would never end.
    return (SessionInfo::current()->OutOfLimit() || SlotsWithPlainChips().empty()) && ActiveBoosters().empty();
}

Routine BombsBonus::Logic() {
    _clickInterceptor->AddClickListener(*this, [this] { OnClick(); });
    Time::SetScale(_speedUpTimeScale);
    BlinkSkipText();

    // Logic may run several times, and the skip score must subtract just the boosters of this
    // pass.
    _boostersConsumedCount = 0;
    // Drawn before any move is burnt, as the count shrinks in the loop. Nine moves and five plain
    // chips give five targets.
    const std::vector<Slot*> targets = DrawTargets(SessionInfo::current()->GetMovesCount());
    for (Slot* target : targets) {
        SessionInfo::current()->BurnMove();
        // After a tap the loop still burns a move for each remaining target, but without trails or
        // pauses.
        if (_hasBeenSkipped) continue;
        PunchScale(_movesCounter, Vec2(0.5f), PunchSeconds);
        LaunchTrail(*target);
        co_yield TrailPause;
    }
    // Trails start 0.3 seconds apart and fly for 1, so several are in the air when the loop ends.
    // This wait lets the last one land and plant its booster.
    co_yield Seconds(TrailFlight);

    ++SessionInfo::current()->rule->matchDate;
    co_yield CollapseBoosters();
    // Added after the wait above, when trails launched before the tap have been counted.
    if (_hasBeenSkipped) AddSkipScore(static_cast<int>(targets.size()));
    _clickInterceptor->RemoveClickListener(*this);
}

void BombsBonus::OnClick() {
    _hasBeenSkipped = true;
    HideSkipText();
}

void BombsBonus::BlinkSkipText() {
    _blink.Kill();
    _tapToSkipText->SetActive(true);
    // The loop has no end, so the sequence is kept in order to be killed later.
    _blink = Sequence(*this);
    _blink.Append(FadeTo(_tapToSkipText, BlinkAlpha, BlinkSeconds))
        .Append(FadeTo(_tapToSkipText, 1, BlinkSeconds))
        .Loops(-1);
}

void BombsBonus::HideSkipText() {
    _blink.Kill();
    ScaleTo(_tapToSkipText, 0, PunchSeconds);
}

void BombsBonus::LaunchTrail(Slot& target) {
    Node& trail = _trailObjectsPool->SpawnObject();
    trail.SetPosition(_movesCounter->Position());
    // A reused trail was faded to 0 before it went back to the pool.
    trail.SetAlpha(1);
    if (const auto sound = GetNode().Get<ContentSound>()) sound->Play("Trail");
    Sequence(*this)
        .Append(FollowPath(trail, TrailPath(trail.Position(), target.GetNode().Position()), TrailFlight))
        .AppendCallback([this, &target] { Plant(target); })
        .Append(FadeTo(trail, 0, TrailFade))
        .OnComplete([this, &trail] { _trailObjectsPool->DespawnObject(trail); });
}

void BombsBonus::Plant(Slot& target) {
    FieldAssistant::main()->Add(Utils::GetRandom(_bombTypes).Get(), &target);
    ShowFloatingScore(target);
    ++_boostersConsumedCount;
    SessionInfo::current()->AddScorePoint(_scoreBase, _scoreMultiplier);
}

void BombsBonus::ShowFloatingScore(const Slot& slot) {
    Node& label = _floatingScoresPool->SpawnObject();
    // With the default values the label reads 3000, from 100 times 30.
    label.GetInChildren<Label>()->SetText(std::to_string(_scoreBase * _scoreMultiplier));
    CommonTweenAnimations::AnimateFloatingObject(label, slot.GetNode().Position(), ScoreFloat)
        .OnComplete([this, &label] { _floatingScoresPool->DespawnObject(label); });
}

Routine BombsBonus::CollapseBoosters() {
    // The list is read afresh after each pause, because an explosion can set off other boosters or
    // remove them.
    for (auto boosters = ActiveBoosters(); !boosters.empty(); boosters = ActiveBoosters()) {
        if (_hasBeenSkipped) co_return;
        // When all that remain are already being destroyed, none is exploded and the loop just
        // waits for them.
        std::erase_if(boosters, [](const auto& booster) { return booster->destroying; });
        if (!boosters.empty()) Utils::GetRandom(boosters)->Explode();
        co_yield ExplosionPause;
    }
    co_yield LastPause;
}

// Every target is worth the skipped rate, less what the boosters already planted have scored.
void BombsBonus::AddSkipScore(int targetCount) {
    // With the defaults, ten targets and four planted boosters add 100 * (340 - 120) = 22000. The
    // four have already brought 12000, which makes 34000, or 3400 for each target.
    SessionInfo::current()->AddScorePoint(
        _scoreBase * (targetCount * _scoreMultiplierSkipped - _boostersConsumedCount * _scoreMultiplier));
}

}  // namespace pawlora
