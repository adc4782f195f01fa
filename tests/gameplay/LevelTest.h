#pragma once

#include "board/session/SessionInfo.h"
#include "game/GameTest.h"
#include "state/Gamestate.h"
#include "support/TempFolder.h"

namespace pawlora {

/// A small level of the test's own, played in the real scene. Swapping (2, 0) with (3, 0) matches three reds.
class LevelTest : public GameTest {
protected:
    void SetUp() override { Game(); }

    static OwnedPetData& TakePet(int id, int level = 1) {
        OwnedPetData& pet =
            Service<PlayerPets>().AddOwnedPet(std::make_unique<OwnedPetData>(id, "Pet", 0, false, level));
        Service<PlayerPets>().Select(id);
        return pet;
    }

    /// In the settings ";" ends a line.
    void Open(std::string_view settings, int number = 8) {
        const std::string place = fmt::format("number {}\nchapter {}\ngroup 1\n", number, number <= 5 ? 1 : 2);
        const std::string sketch = place + "bonus none\n" + ReplaceAll(settings, ";", "\n") + R"(
board
b b y b p
y p o g o
p o b y p
r r g r b
)";
        Do("level {}", _files.Write("test.level", sketch).string());
    }

    void MatchReds() { Do("swap 2 0 3 0"); }
    void AwaitWindow(std::string_view name) {
        WaitUntil(name, [&] { return Window() == name; });
    }
    /// The next attempt, or the next level, takes input.
    void AwaitNewSession(const std::string& previous) {
        WaitUntil(
            "a new session", [&] { return Session().GameNumber() != previous && CanTap("Pause"); }, 60);
        Do("settle");
    }

    static SessionInfo& Session() { return *SessionInfo::current(); }
    static PlayerResources& Wallet() { return Service<PlayerResources>(); }

private:
    TempFolder _files;
};

}  // namespace pawlora
