/*
 * Checks how the saved state is written, read and merged as JSON, and when it reports a change.
 * The fixture joins four separate parts into one root state, and a model turns that root into text
 * and back. Its listener counts the publications of the root, so tests reset the counter before a
 * step and compare it afterwards. A plain read loads a document, while a merge brings a received
 * one into what is already held.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "state/GamestateModel.h"
#include "support/WorldTest.h"

namespace pawlora {
namespace {

using namespace engine;

// Compared as text, so the order of the members, the defaults and the absence of spaces all count.
constexpr std::string_view FreshDocument =
    R"({"PlayerName":"DefaultName","UserID":"","PlayerResources":{"Prestige":0,"Coins":0,"Gems":0,"Stars":0,)"
    R"("Chests":0,"AnimalChests":0,"Elixir":0,"Keys":0},"PlayerPets":{"SelectedPetId":-1,"OwnedPets":[]},)"
    R"("PlayerProgress":{"NextLevelNumber":1,"LevelDataList":[{"Chapter":1,"DifficultyGroup":1,"LevelNumber":1}]},)"
    R"("PlayerPetsResources":{"PetsItemResources":[]}})";

// Holds what could get lost on the way: a letter outside ASCII, a fraction of a second, and an
// unset date, which is written without the Z.
constexpr std::string_view PlayedDocument =
    R"({"PlayerName":"DefaultName","UserID":"17","PlayerResources":{"Prestige":1,"Coins":2,"Gems":3,"Stars":4,)"
    R"("Chests":5,"AnimalChests":6,"Elixir":7,"Keys":8},"PlayerPets":{"SelectedPetId":3,"OwnedPets":[{"PetId":3,)"
    R"("Name":"Żaba","Cards":4,"Level":2,"IsNewPet":true,"PowerUpsMarkedNew":[0,2],"PowerUpsUsageDates":)"
    R"(["2026-03-01T10:20:30.12Z","0001-01-01T00:00:00","2026-03-02T00:00:00Z"]}]},)"
    R"("PlayerProgress":{"NextLevelNumber":9,"LevelDataList":[{"Chapter":1,"DifficultyGroup":2,"LevelNumber":1},)"
    R"({"Chapter":2,"DifficultyGroup":1,"LevelNumber":4}]},)"
    R"("PlayerPetsResources":{"PetsItemResources":[{"CountResourcePlayerHave":11,"PetId":3}]}})";

struct GamestateTest : WorldTest {
    GamestateTest() {
        state.Subscribe(listener, [this] { ++publications; });
    }

    void MergePets(std::string_view list) {
        // Doubled braces stand for single ones in the format string, and the lone pair takes the
        // list.
        model.DeserializeGamestate(fmt::format(R"({{"PlayerPets":{{"OwnedPets":{}}}}})", list), KeyedLists::Merge);
    }

    /// As "id:cards id:cards ".
    std::string PetList() const {
        std::string list;
        for (const OwnedPetData* pet : pets.OwnedPets) list += fmt::format("{}:{} ", pet->PetId, pet->Cards.Value());
        return list;
    }

    PlayerResources wallet;
    PlayerPets pets;
    PlayerProgress progress;
    PlayerPetsResources tokens;
    // The parts come first because the state refers to them. The listener comes after the state
    // and so is destroyed before it.
    Gamestate state{wallet, pets, progress, tokens};
    GamestateModel model{state};
    Lifetime listener;
    int publications = 0;
};

TEST_F(GamestateTest, ADocumentReadsBackToTheSameTextAndClearingGivesAFreshOne) {
    EXPECT_EQ(model.SerializedGamestate(), FreshDocument);
    model.DeserializeGamestate(PlayedDocument);
    EXPECT_EQ(model.SerializedGamestate(), PlayedDocument);

    // The server echoes every upload, and an echo must not look like a change.
    publications = 0;
    model.DeserializeGamestate(PlayedDocument, KeyedLists::Merge);
    EXPECT_EQ(publications, 0);

    state.Clear();
    EXPECT_EQ(model.SerializedGamestate(), FreshDocument);
}

TEST_F(GamestateTest, EveryChangeOfWhatWasLoadedReachesTheRoot) {
    model.DeserializeGamestate(PlayedDocument);
    // A current pet exists because the loaded document selects pet 3, which it also lists.
    OwnedPetData& pet = *pets.GetCurrentPet();
    const std::function<void()> changes[] = {
        [&] { wallet.AddItemAmount(ChestItemType::ELIXIR, -10); },
        [&] { progress.NextLevelNumber.Set(10); },
        [&] {
            progress.LevelDataList.Add({3, 1, 1});
        },
        [&] { pet.Cards.Set(5); },
        [&] { pet.RemoveNewMarkByIndex(2); },
        [&] { pet.MarkPowerUpUsage(1); },
        [&] { tokens.AddPetItemAmount(3, 1); },
        [&] { tokens.SetPetItemAmountZero(4); },
    };
    // One change must publish exactly once, whether it touches a value, a list or an entry within
    // a loaded pet. Setting the amount of pet 4 to zero counts too, though the document has no
    // entry for it.
    for (const auto& change : changes) {
        publications = 0;
        change();
        EXPECT_EQ(publications, 1) << "change " << &change - changes;
    }
    // Amounts are not held at zero: 7 less 10 gives -3.
    EXPECT_EQ(wallet.Elixir.Value(), -3);
    EXPECT_EQ(tokens.GetPetItemAmount(3), 12);
    EXPECT_EQ(pet.PowerUpsUsageDates[1], Time::UtcNow());
}

TEST_F(GamestateTest, AMergeUpdatesInPlaceAppendsAndNeverRemoves) {
    const struct {
        const char* Held;
        const char* Received;
        const char* Result;
    } cases[] = {
        {R"([{"PetId":3},{"PetId":5}])", R"([{"PetId":7,"Cards":1},{"PetId":5,"Cards":2}])", "3:0 5:2 7:1 "},
        {R"([{"PetId":3}])", "[]", "3:0 "},
        {R"([{"PetId":3}])", "null", "3:0 "},
        {R"([{"PetId":5}])", R"([{"PetId":5,"Cards":1},{"PetId":5,"Cards":2}])", "5:1 5:2 "},
        {R"([{"PetId":5},{"PetId":5}])", R"([{"PetId":5,"Cards":1}])", "5:1 5:0 "},
    };
    // A held entry takes at most one received entry. With one pet 5 held and two received, the
    // first updates it and the second is appended; with two held and one received, only the first
    // changes.
    for (const auto& [held, received, result] : cases) {
        pets.ClearProperties();
        MergePets(held);
        const OwnedPetData* first = pets.OwnedPets[0];
        MergePets(received);
        EXPECT_EQ(PetList(), result) << received;
        // The same address shows that the pet was updated in place, so pointers to it stay valid
        // across a merge.
        EXPECT_EQ(pets.OwnedPets[0], first);
    }
    // An entry without an id cannot be matched, so it is refused rather than added.
    EXPECT_THROW(MergePets(R"([{"Cards":1}])"), JsonError);
}

TEST_F(GamestateTest, AMergedPetTakesItsListsWholeAndAlwaysHasThreeDates) {
    model.DeserializeGamestate(PlayedDocument);
    MergePets(
        R"([{"PetId":3,"IsNewPet":false,"PowerUpsMarkedNew":[1],"PowerUpsUsageDates":["2026-01-01T00:00:00Z"]}])");

    const OwnedPetData& pet = *pets.GetPetById(3);
    EXPECT_FALSE(pet.IsNewPet.Value());
    EXPECT_EQ(pet.PowerUpsMarkedNew.Items(), std::vector{1});
    // Only one date was received, so the other two become unset and the third one loaded before is
    // not kept.
    EXPECT_EQ(pet.PowerUpsUsageDates, (std::array{DateTime::From({.Year = 2026}), DateTime{}, DateTime{}}));
    // The merged text says nothing about progress, so both loaded levels remain.
    EXPECT_EQ(progress.LevelDataList.size(), 2u);
}

TEST_F(GamestateTest, ASelectedPetThatTheRuleRefusesGivesWayToTheFirstOwnedOneThatItTakesOrToNone) {
    std::vector<int> heard;
    pets.SelectedPetId().Changed.Subscribe(listener, [&heard](int petId) { heard.push_back(petId); });
    pets.SetSelectionRule([](int petId) { return petId != 99; });
    const struct {
        std::vector<int> Owned;
        int Asked;
        int Selected;
    } cases[] = {
        {{99, 3, 5}, 99, 3},
        {{99}, 99, PlayerPets::STARTING_PET_ID},
        {{3}, 5, 5},  // the rule is about the game's pets, not the player's
        {{3}, PlayerPets::STARTING_PET_ID, PlayerPets::STARTING_PET_ID},
    };
    for (const auto& [owned, asked, selected] : cases) {
        pets.ClearProperties();
        for (const int id : owned) pets.AddOwnedPet(std::make_unique<OwnedPetData>(id, "", 0, false, 1));
        publications = 0;
        pets.Select(asked);
        EXPECT_EQ(pets.SelectedPetId().Value(), selected) << asked;
        // Clearing has already put the selection back to the starting id, so choosing that again
        // changes nothing and publishes nothing.
        EXPECT_EQ(publications, selected == PlayerPets::STARTING_PET_ID ? 0 : 1) << asked;
    }
    // The refused id must not be announced even for a moment before the selection falls back.
    EXPECT_THAT(heard, testing::Not(testing::Contains(99)));
}

TEST_F(GamestateTest, ACellIgnoresWhatIsNoCellValueAndRefusesAnotherKindOfOne) {
    // Names are matched regardless of case, so this sets the coins to 5.
    model.DeserializeGamestate(R"({"playerresources":{"coins":5}})");
    // A fraction, a null and an object are passed over without an error, and the coins stay at 5.
    // A string in place of a number, or the reverse, throws.
    model.DeserializeGamestate(R"({"PlayerResources":{"Coins":7.5,"Gems":null,"Stars":{}}})");
    EXPECT_EQ(wallet.Coins.Value(), 5);
    EXPECT_THROW(model.DeserializeGamestate(R"({"PlayerResources":{"Coins":"6"}})"), JsonError);
    EXPECT_THROW(model.DeserializeGamestate(R"({"PlayerName":6})"), JsonError);
    // Null is accepted in place of a list of pets, but not as the whole document.
    EXPECT_THROW(model.DeserializeGamestate("null"), JsonError);
}

}  // namespace
}  // namespace pawlora
