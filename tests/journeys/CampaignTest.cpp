/*
 * Plays the game from a new player's first taps until every level is won, then restarts it and
 * expects the same state. Each look waits half a second, takes a fresh list of reachable controls
 * and makes one choice from it: tutorial, board, window or result, then home. Level events feed
 * the set of wins and the counters that fail a run which no longer gets on. The errands that are
 * left, a pet to raise or a chest to open, decide when the player leaves for the map and when the
 * run may end.
 */
#include "board/Project.h"
#include "board/session/SessionInfo.h"
#include "drive/Tutorial.h"
#include "game/GameTest.h"
#include "gameplay/tutorials/TutorialController.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/PlayerPets.h"
#include "state/PlayerResources.h"

namespace pawlora {
namespace {

constexpr size_t LevelCount = 80;
constexpr int MostAttemptsAtALevel = 40;
constexpr int MostLooksBetweenLevels = 600;

/// A new player who looks at the screen twice a second and does the obvious thing: opens every chest, pays for every
/// stage-up, never buys moves, and otherwise plays on.
class CampaignTest : public GameTest {
protected:
    void SetUp() override {
        Game();
        Project::events().OnLevelStart.Subscribe(Game().GetWorld(), [this] {
            _looks = 0;
            ++_attempts[SessionInfo::current()->level()];
        });
        // A set, so a level won twice still counts once towards LevelCount.
        Project::events().onLevelComplete.Subscribe(Game().GetWorld(),
                                                    [this] { won.insert(SessionInfo::current()->level()); });
    }

    void LookAndAct() {
        Wait(0.5);
        for (const std::string& text : drive::VisibleTexts())
            ASSERT_THAT(text, testing::Not(testing::HasSubstr("IDS_")));
        // Only a level start sets the count back to 0, so the 600th look in a row without one
        // fails, after about 300 seconds of half-second waits.
        ASSERT_LT(++_looks, MostLooksBetweenLevels) << "The player is stuck: " << Do("screen").Dump();
        _controls = drive::ReachableControls();

        const SessionInfo* session = SessionInfo::current();
        if (Service<TutorialController>().IsTutorialActive()) {
            drive::FollowTutorial(Game());
        } else if (session && session->isPlaying && !session->OutOfLimit()) {
            // Starts are counted, not losses: the 41st start of one level fails here. A fatal
            // assertion only leaves this method, so the loop in the test has to check for it.
            ASSERT_LE(_attempts[session->level()], MostAttemptsAtALevel) << "Level " << session->level();
            Do("bot");
        } else if (!AnswerWindow() && !LeaveResult()) {
            GoOnFromHome();
        }
    }

    // The window is asked for now, but the offers come from the last look's controls.
    bool IsAtHomeWithNothingToDo() { return IsOpen("Map") && Window().empty() && Offers("MapTab") && !HasErrand(); }

    std::set<int> won;

private:
    bool Offers(std::string_view name) const {
        return std::ranges::count(_controls, name, &drive::ScreenControl::Name) > 0;
    }

    // The order of the names decides, not the order on the screen. A tap leaves _controls as it
    // was, so it is out of date until the next look.
    bool TapFirstOf(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            const auto control = std::ranges::find(_controls, name, &drive::ScreenControl::Name);
            if (control == _controls.end()) continue;
            Game().Tap(control->Area.Center());
            return true;
        }
        return false;
    }

    /// Pets are raised in the order of their ids, so that one of them gets far.
    static std::optional<int> PetToRaise() {
        const auto& collection = Service<PetCollectionUtility>();
        for (const OwnedPetData* pet : collection.GetPetsAvailableForStageUp()) {
            if (collection.GetStageUpOrEvolveCost(pet->PetId) > 0 && collection.CanAffordStageUpByPetId(pet->PetId))
                return pet->PetId;
        }
        return std::nullopt;
    }

    bool HasErrand() const { return PetToRaise() || Offers("OpenStarChest") || Offers("OpenAnimalChest"); }

    bool AnswerWindow() {
        if (TapFirstOf(
                {"Play", "OpenChest", "ConfirmName", "ClaimPet", "Claim", "ConfirmEvolution", "StageUp", "Later"}))
            return true;
        // Close comes last, so that a window's own offer is taken before the window is shut.
        return !Window().empty() && TapFirstOf({"Close"});
    }

    bool LeaveResult() {
        // With a pet to raise or no level left to win, the next level is passed over for the map.
        const bool wantsToGoHome = PetToRaise() || won.size() == LevelCount;
        return IsOpen("Gameplay") && (wantsToGoHome ? TapFirstOf({"Map"}) : TapFirstOf({"NextLevel", "Map"}));
    }

    void GoOnFromHome() {
        if (!Window().empty() || TapFirstOf({"OpenAnimalChest", "OpenStarChest"})) return;
        if (const auto pet = PetToRaise()) {
            // If the card is not in reach, this look only opens the tab, and a later one finds the
            // card.
            if (!TapFirstOf({fmt::format("PetCard{}", *pet)})) Visit("CollectionTab");
        } else if (won.size() < LevelCount) {
            if (TapFirstOf({"QuickPlay"})) {
                Wait(3);
            } else {
                Visit("LobbyTab");
            }
        }
    }

    void Visit(std::string_view tab) {
        if (TapFirstOf({tab})) Wait(1);
    }

    std::vector<drive::ScreenControl> _controls;
    std::map<int, int> _attempts;
    int _looks = 0;
};

TEST_F(CampaignTest, ANewPlayerWinsEveryLevelAndFindsItAllAgainAfterARestart) {
    for (const char* control : {"Play", "Pet", "Choose", "ConfirmName"}) Tap(control);
    while (won.size() < LevelCount || !IsAtHomeWithNothingToDo()) ASSERT_NO_FATAL_FAILURE(LookAndAct());
    const auto& collection = Service<PetCollectionUtility>();
    EXPECT_EQ(Service<PlayerPets>().OwnedPets.size(), 6u);
    EXPECT_TRUE(std::ranges::any_of(Service<PlayerPets>().OwnedPets, [&](const OwnedPetData* pet) {
        return collection.GetPetEvolutionStage(pet->PetId) == 2;
    }));
    EXPECT_FALSE(Service<PawloraLevelDataUtility>().GetNextAvailableLevelToCompleteOnLowestDifficulty());

    const std::string finalState = Do("state")["state"].Dump();
    Game().Restart();
    Tap("Play");
    Tap("MapTab");
    Wait(2);
    EXPECT_EQ(Do("state")["state"].Dump(), finalState);
}

}  // namespace
}  // namespace pawlora
