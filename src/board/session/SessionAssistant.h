#pragma once

#include <memory>
#include <vector>

#include "board/Kit.h"
#include "board/kit/ComponentAssistant.h"
#include "contracts/Engine.h"

namespace pawlora {

class IBlock;
class IChip;
class ISlotModifier;
class LevelDesign;
class LevelDesignError;
class LevelRule;
class LevelSource;
class PlayerProgress;
class SessionInfo;

/// Starts and quits sessions.
class SessionAssistant : public ComponentAssistant<SessionAssistant> {
public:
    void Describe(Fields& fields) override;
    void Construct(PlayerProgress& playerProgress, LevelSource& levels, SignalBus& signals);
    void Start() override;
    void OnDestroy() override;

    /// Fills the template lists.
    void Initialize();

    /// Resumes the player's next level if it was left unfinished, and starts it otherwise.
    void PlayCurrentLevel();
    /// Starts the level that the player has reached in the current chapter: a retry, or the one after a win.
    void PlayNextLevel();

    /// Starts the selected design afresh.
    void StartSession();
    /// Any previous board is removed first. A design that cannot be played is refused: no session starts, and
    /// `LevelRefusedSignal` says why.
    void StartSession(const LevelDesign& design);
    /// Gives the running level up, and deletes its save.
    void Quit();

    bool save_sessions = true;
    std::vector<IChip*> chipTemplates;
    std::vector<IBlock*> blockTemplates;
    std::vector<ISlotModifier*> modifierTemplates;
    std::vector<LevelRule*> rules;

private:
    Routine PlayLevelRoutine(int levelNumber);
    void ClearBoard();
    void Refuse(const LevelDesignError& error);
    void Run(std::shared_ptr<SessionInfo> session);

    PlayerProgress* _playerProgress = nullptr;
    LevelSource* _levels = nullptr;
    SignalBus* _signals = nullptr;
};

}  // namespace pawlora
