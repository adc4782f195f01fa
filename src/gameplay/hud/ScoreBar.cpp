/*
 * Shows the score against the level's three star scores. The third star's score stands for the
 * full bar, and stars and notches are placed by their share of it. The controller starts afresh
 * with each created level and then follows the session's score, which fills the bar and lights the
 * stars. The pointer's moves are returned as tweens for the caller to use.
 */
#include "gameplay/hud/ScoreBar.h"

#include "app/widgets/controls/ProgressBar.h"
#include "board/Project.h"
#include "board/design/LevelDesign.h"
#include "board/session/SessionInfo.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<StarPresenter> registerStarPresenter{"StarPresenter"};
static const RegisterComponent<ScoreBarController> registerScoreBar{"ScoreBarController"};
static const RegisterComponent<ScoreBarNotch> registerNotch{"ScoreBarNotch"};
static const RegisterComponent<SatisfactionPointer> registerPointer{"SatisfactionPointer"};
static const RegisterComponent<ScoreCounter> registerScoreCounter{"ScoreCounter"};

namespace {

constexpr float StarPunchTime = 0.2f;
/// Keeps the third notch just inside the bar's end.
constexpr float NotchSpan = 0.95f;
constexpr float PointerJumpHeight = 0.5f * BoardUnit;
/// Of the third star's score, in a second.
constexpr float ScoreCounterSpeed = 0.3f;

// Reads the current session without a test, so it may be called only while there is one.
std::array<int, 3> StarScores() {
    const LevelDesign& design = *SessionInfo::current()->design;
    return {design.firstStarScore, design.secondStarScore, design.thirdStarScore};
}

// With the third star at 4000, a score of 1000 gives 0.25.
float ShareOfBar(int score) {
    return InverseLerp(0, StarScores().back(), score);
}

}  // namespace

void StarPresenter::Setup(float offset) {
    _isFilled = false;
    Node& marker = GetNode();
    // Set back by half the marker's width: an offset of 400 and a width of 60 give 370.
    marker.SetAnchoredPosition({offset - marker.Size().x / 2, marker.AnchoredPosition().y});
    marker.SetActive(true);
    HideStar();
}

void StarPresenter::SetStarToFilled() {
    // Each score change calls this again for stars already reached, so the flag limits the punch
    // to the first time.
    if (std::exchange(_isFilled, true)) return;
    _starImage->SetActive(true);
    ScaleTo(_starImage, _starImage->Scale() * 1.5f, StarPunchTime).Loops(2, LoopType::Yoyo);
}

void ScoreBarController::Describe(Fields& fields) {
    fields("bar", _progressBar);
    fields("stars", _stars);
}

void ScoreBarController::ListenToSignals() {
    Project::events().onLevelCreate.Subscribe(*this, &ScoreBarController::ResetScorePanel);
    _progressBar->SetStatusTextFormat(" ");
    // A level created before this subscription raised its event unheard, so it is set up here.
    if (SessionInfo::current()) ResetScorePanel();
}

void ScoreBarController::ResetScorePanel() {
    _starScore = StarScores();
    // At least 1, so that the bar has a range even if the third star needs no points.
    _progressBar->SetMaxValue(std::max(_starScore.back(), 1));
    // `at` throws beyond the third score, so the scene data may list three stars at most.
    for (size_t i = 0; i < _stars.size(); ++i)
        _stars[i]->Setup(_progressBar->GetNode().Size().x * ShareOfBar(_starScore.at(i)));

    // Last, because a resumed level has a score already, which lights its stars at once.
    _score.Cancel();
    // Follows the new session's score, now that the old subscription is cancelled.
    _score = SessionInfo::current()->Score.Subscribe(*this, &ScoreBarController::UpdateScoreBar);
}

void ScoreBarController::UpdateScoreBar(int score) {
    _currentShownScore = score;
    for (int i = 0; i <= GetFilledStarIndex() && i < std::ssize(_stars); ++i) _stars[i]->SetStarToFilled();
    _progressBar->SetCurrentProgress(score);
}

// Searches down from the third star; reaching a score exactly counts. For stars at 1000, 2000 and
// 4000, a score of 2500 gives 1. Below 1000 it gives -1, and no star is lit.
int ScoreBarController::GetFilledStarIndex() const {
    int index = std::ssize(_starScore) - 1;
    while (index >= 0 && _currentShownScore < _starScore[index]) --index;
    return index;
}

void ScoreBarNotch::OnEnable() {
    if (!SessionInfo::current()) return;
    // The stars count from 1 and the scores from 0, hence the step down. None marks the start of
    // the bar.
    const int score = star == StarType::None ? 0 : StarScores()[static_cast<int>(star) - 1];
    // On a parent 400 wide, a star at half the third score sits at 0.5 * 400 * 0.95 = 190.
    GetNode().SetAnchoredPosition({ShareOfBar(score) * GetNode().Parent()->Size().x * NotchSpan, 0});
}

void SatisfactionPointer::ResetPointerToDefaultPosition() {
    GetNode().SetLocalPosition({-Width() / 2, 0});
}

Tween SatisfactionPointer::MovePointerToPosition(float positionFactor, float time) {
    // The factor runs from 0 at the left end to 1 at the right, while local x is 0 in the middle:
    // a width of 200 and a factor of 0.25 give -50.
    return LocalMoveXTo(*this, Width() * positionFactor - Width() / 2, time);
}

Tween SatisfactionPointer::MovePointerToCounterPosition(const Node& counter) {
    return JumpTo(*this, counter.Position(), PointerJumpHeight, 1, MOVE_TIME);
}

void ScoreCounter::OnEnable() {
    if (SessionInfo* session = SessionInfo::current()) {
        // Taken before subscribing, so the counter of a resumed level begins at its score and not
        // at zero.
        _current = session->GetScore();
        _score = session->Score.Subscribe(*this, &ScoreCounter::SetScore);
    }
}

void ScoreCounter::SetScore(int score) {
    _current = MoveTowards(_current, score, Time::UnscaledDelta() * StarScores().back() * ScoreCounterSpeed);
    GetNode().Get<Label>()->SetText(std::to_string(std::lround(_current)));
}

}  // namespace pawlora
