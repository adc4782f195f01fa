#pragma once

#include <deque>
#include <string>

#include "drive/Driver.h"
#include "engine/core/Random.h"

namespace pawlora::endurance {

using namespace engine;

template <class List>
auto Pick(Random& dice, const List& list) {
    return *std::next(std::begin(list), dice.Range(0, static_cast<int>(std::size(list))));
}

/// Somebody who wants to get on with the game: follows tutorials, opens chests, starts levels and plays them. Every
/// action is a command of the driver.
class Player {
public:
    Player(drive::Driver& driver, Random& dice) : _driver(driver), _dice(dice) {}

    /// Makes this a player who has won that many levels, and has pets and belongings at random.
    void InventPast(int levelsWon);

    /// Takes the next step towards winning a level, or waits a moment.
    void Advance();
    /// Advances until a move has been made on a board. False if that takes longer than any screen could explain.
    bool FindWayToMove();

    /// A command that fails is let go: a control may vanish under any finger.
    Json Do(const std::string& command);
    /// The screen as it stands, and the latest commands.
    std::string Whereabouts();

private:
    void InventPets();
    void TapOnwards();
    void SearchMap();
    bool FindOpenLevel();

    drive::Driver& _driver;
    Random& _dice;
    std::deque<std::string> _latest;
};

}  // namespace pawlora::endurance
