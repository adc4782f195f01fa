/*
 * Brings the game to the state that the home's journeys start from, and gives them shorthands for
 * getting about and for reading state. SetUp subscribes to analytics only after its own wins and
 * gifts. OpenMap and GoHome then bring the home up, and Reported reads the events recorded since
 * GoHome last emptied the list.
 */
#pragma once

#include "app/windows/UiManager.h"
#include "contracts/AnalyticsSignal.h"
#include "contracts/SceneSignals.h"
#include "game/GameTest.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "state/PlayerPets.h"
#include "state/PlayerProgress.h"
#include "state/PlayerResources.h"

namespace pawlora {

/// A player with one pet who is past the lessons and has opened a chest of each kind.
class HomeTest : public GameTest {
protected:
    void SetUp() override {
        Wait(1);
        Service<PlayerPets>().AddOwnedPet(std::make_unique<OwnedPetData>(0, "Rex", 0, false, 1));
        Service<PlayerPets>().Select(0);
        WinLevels(5);
        // Left set by the fifth win, this would make the first visit to the map play the sequence
        // of a finished group.
        Levels().IsDifficultyGroupComplete = false;
        Give(R"({"Keys": 0, "Stars": 0, "Coins": 0, "Gems": 0, "Elixir": 0, "Chests": 1, "AnimalChests": 1})");
        Service<SignalBus>().Subscribe<AnalyticsSignal>(
            Game().GetWorld(), [this](const AnalyticsSignal& event) { _events.push_back(event); });
    }

    static PlayerResources& Wallet() { return Service<PlayerResources>(); }
    static PawloraLevelDataUtility& Levels() { return Service<PawloraLevelDataUtility>(); }
    static void Give(std::string_view resources) { Wallet().ReadJson(Json::Parse(resources)); }
    static void WinLevels(int count) {
        for (int won = 0; won < count; ++won) {
            // Read anew each round, as the update moves the number on.
            Levels().RecentlyPlayedLevel = Service<PlayerProgress>().NextLevelNumber.Value();
            Levels().UpdatePlayerProgressAndIncrementNextLevelNumber();
        }
    }

    /// Comes back with the map open and its sequences not yet played.
    void OpenMap() {
        Fire(OpenMapSceneSignal{});
        // A map that is open already would satisfy the second wait at once, so the old one has to
        // go first.
        WaitUntil("the home screen has closed", [this] { return !IsOpen("Map"); });
        WaitUntil("the map has opened", [this] { return IsOpen("Map"); });
    }
    void GoHome() {
        OpenMap();
        Do("await MapTab");
        Wait(1);
        _events.clear();
    }

    /// One text parameter of each event of that name.
    std::vector<std::string> Reported(std::string_view name, std::string_view parameter) const {
        std::vector<std::string> values;
        for (const AnalyticsSignal& event : _events) {
            if (event.EventName != name) continue;
            const AnalyticsValue* value = event.FindParam(parameter);
            // An event without the parameter keeps its place in the list; a value that is not text
            // makes std::get throw.
            values.push_back(value ? std::get<std::string>(*value) : "absent");
        }
        return values;
    }
    void WaitUntilWindowsHaveClosed() {
        WaitUntil("the windows have closed", [] { return !Service<UiManager>().FrontWindow(); });
    }

private:
    std::vector<AnalyticsSignal> _events;
};

}  // namespace pawlora
