/*
 * Listens to the player's progress, the choice of pet and the board's events, and turns them into
 * signals of the Game category. For each level it reports the start, each refill and the end,
 * reading the numbers from the current session when the event comes. A refill counter belongs to
 * one session, so its subscription is renewed whenever a level is created.
 */
#include "analytics/collectors/GameplayAnalyticsCollector.h"

#include "analytics/collectors/CommonParams.h"
#include "board/Project.h"
#include "board/session/SessionInfo.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/Gamestate.h"

namespace pawlora {
namespace {

using namespace AnalyticsEventName;

// Copies the counts, so a signal keeps them as they were when it was fired, even if the session
// goes on changing.
AnalyticsCounts CountsOf(const OrderedMap<std::string, int>& map) {
    return {map.begin(), map.end()};
}

}  // namespace

void GameplayAnalyticsCollector::Initialize() {
    _progress.NextLevelNumber.Changed.Subscribe(*this, [this](int level) { Fire(LEVEL_UNLOCKED, {{"Level", level}}); });
    _pets.SelectedPetId().Changed.Subscribe(*this, [this](int petId) { Fire(PET_SELECTED, {{"Pet_id", petId}}); });

    BoardEvents& board = Project::events();
    board.OnLevelStart.Subscribe(*this, &GameplayAnalyticsCollector::SendGameStart);
    board.onLevelCreate.Subscribe(*this, &GameplayAnalyticsCollector::WatchRefills);
    board.onLevelComplete.Subscribe(*this, [this] { SendGameEnd(true); });
    board.onLevelFailed.Subscribe(*this, [this] { SendGameEnd(false); });
}

void GameplayAnalyticsCollector::WatchRefills() {
    // The former level's subscription is dropped before the new session's counter is watched, so
    // this collector follows one counter at a time.
    _refills.Cancel();
    _refills = SessionInfo::current()->NumberOfRefills.Changed.Subscribe(*this, [this](int refills) {
        // A counter set back to 0 is no refill. Going from 0 to 1 and then to 2 reports two.
        if (refills > 0) SendOutOfMoves();
    });
}

// UsedQuickPlay is only read here. It stays set until the game ends, when SendGameEnd clears it.
void GameplayAnalyticsCollector::SendGameStart() {
    Fire(GAME_START, {{"Pet_stage", SelectedPetLevel()},
                      BoardIdParam(_levels),
                      GameNumberParam(),
                      {"Pet_id", _pets.SelectedPetId().Value()},
                      {"Is_quick_start", AsFlag(_levels.UsedQuickPlay)}});
}

void GameplayAnalyticsCollector::SendOutOfMoves() {
    SessionInfo& session = *SessionInfo::current();
    Fire(OUT_OF_MOVES, {{"Goals", CountsOf(session.Goals())}, BoardIdParam(_levels), GameNumberParam()});
}

void GameplayAnalyticsCollector::SendGameEnd(bool isWin) {
    // A session must still be current when the level ends, because both reports below read from
    // it.
    SessionInfo& session = *SessionInfo::current();
    // Cleared after a win and a loss alike, so the next start is not counted as a quick one unless
    // the flag is set again.
    _levels.UsedQuickPlay = false;
    Fire(GAME_END, {{"Move", session.design->StartingMovesCount()},
                    {"Move_last", session.design->MoveLast},
                    {"Win", AsFlag(isWin)},
                    {"Goals", CountsOf(session.Goals())},
                    {"Pet_stage", SelectedPetLevel()},
                    {"Boosters", CountsOf(session.Boosters())},
                    BoardIdParam(_levels),
                    GameNumberParam(),
                    {"Pet_id", _pets.SelectedPetId().Value()}});

    // A score of 0 before the first refill is taken to mean that there was none. With 1200 there
    // and 3000 before the auto-match, 1200 is reported; with 0 there, 3000 is.
    const int beforeRebuy =
        session.ScoreBeforeFirstRefill != 0 ? session.ScoreBeforeFirstRefill : session.ScoreBeforeAutoMatch;
    // Carries the same game number as GAME_END, so the two halves of a result can be joined.
    Fire(GAME_END_2, {GameNumberParam(),
                      {"Rebuy", session.NumberOfRefills.Value()},
                      {"Score_b", session.ScoreBeforeAutoMatch},
                      {"Score_a", session.ScoreAfterAutoMatch},
                      {"Score_before_rebuy", beforeRebuy},
                      {"Reshuffle", session.ReshuffleCount},
                      {"Status", _resources.GetPlayerResourceStatus()}});
}

void GameplayAnalyticsCollector::Fire(const char* eventName, AnalyticsParams params) {
    _signals.Fire(AnalyticsSignal{eventName, AnalyticsEventCategory::Game, std::move(params)});
}

// Both the start and the end of a game send this level as "Pet_stage".
int GameplayAnalyticsCollector::SelectedPetLevel() const {
    return _petCollection.GetCurrentPetLevel();
}

}  // namespace pawlora
