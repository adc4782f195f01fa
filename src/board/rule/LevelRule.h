#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "board/Xml.h"
#include "board/kit/Content.h"
#include "board/kit/OrderedMap.h"
#include "board/rule/PlayingMode.h"
#include "contracts/Engine.h"

namespace pawlora {

class AudioAssistant;
class BoardController;
class CompleteBonus;
class ContentSound;
class LevelRewards;
class Reaction;
class SlotRenderer;
enum class ReactionType;

/// The passes in which the chips of a new board get their colours.
enum class GenerationType { AllUnkonwn, EvenSlots, OddSlots, EvenFinal };

/// The colours that are known around a cell.
using NearColors = OrderedMap<Side, ItemColor>;

/// Runs one session of one level: it builds the board, then goes from playing mode to playing mode until the level is
/// won or lost. Each mode is a pipeline of three routines: the common work before it, the rule's own, and the common
/// work after it. Any of them ends the mode by yielding the next one.
class LevelRule : public ILiveContent {
public:
    /// The session waits for this before it announces the level.
    static bool& IsBoardVisible();

    LevelRule();
    ~LevelRule() override;

    void Describe(Fields& fields) override;
    void Construct(AudioAssistant& audio, SignalBus& signals, BoardController& boardController, LevelRewards& rewards);
    void Initialize() override;
    void Update() override;

    void Run();

    PlayingMode GetMode() const { return _mode; }
    /// Only while the board waits for the player; otherwise an error is logged.
    void SetMode(PlayingMode mode);
    /// For the debug tools. They too need a waiting board.
    void Complete();
    void Fail();

    void ShowBoard();
    void PunchBoard();

    /// Rearranges the plain chips until there is a move and no match. Unless `immediate`, they travel to their new
    /// slots. False when a hundred tries found no such arrangement.
    bool Shuffle(bool immediate = false);
    /// Brings one more colour into play.
    void AddOneAbsentColorMask();

    void SetEachMoveReactionToCurrentGetMovesCount();
    void OnMovesAdded();

    /// The goals are reached, and the player has no more say.
    bool BlockMatchingInput() const { return _blockMatchingInput; }

    /// Called every frame while the board takes swaps. `point` is in the world.
    virtual void Control(bool touchBegan, bool isPress, bool isOverUI, Vec2 point) = 0;
    virtual bool IsThereAnyMoves() = 0;
    virtual bool IsThereAnySolutions() = 0;
    /// Which of the colours a new chip may take without completing a match.
    virtual std::vector<ItemColor> ColorGeneration(const std::vector<ItemColor>& colors, const NearColors& nears,
                                                   GenerationType type) const = 0;

    virtual void Serialize(XmlElement) const {}
    virtual void Deserialize(XmlElement) {}

    /// Counts the passes of matching. Contents note the one that they were born in.
    int matchDate = 0;
    /// Paid for, but not yet added. No more are offered for sale until they are.
    int movesOnTheirWay = 0;
    bool swapOnlyInWaitMode = false;
    bool LevelClearedAlreadyShown = false;
    ContentTemplate<SlotRenderer> slotRenderer;
    Ref<ContentSound> sound;

protected:
    virtual Routine SessionModes(PlayingMode mode);
    /// A booster that the player could set off with a double tap.
    static bool HasUsableBooster();

    SignalBus* _signals = nullptr;

private:
    /// A reaction that waits for its turn.
    struct Reactor {
        explicit Reactor(std::function<Routine()> provider) : provider(std::move(provider)), logic(this->provider()) {}
        void Reset() { logic = provider(); }

        std::function<Routine()> provider;
        Routine logic;
    };

    Routine Session();
    Routine AnnounceLevel();
    Routine DrivePipelines();
    Routine SessionPipeline(PlayingMode mode);
    void ChangeMode(PlayingMode mode);
    /// No swap makes a match and no booster can be set off: the one test of whether the player can go on.
    bool IsBoardDead();
    static bool IsBoardMoving();

    Routine PreSessionModes(PlayingMode mode);
    Routine PostSessionModes(PlayingMode mode);
    Routine BeforeWait();
    Routine AfterWait();
    Routine BeforeMatching();
    Routine AfterMatching();
    Routine AfterGravity();
    Routine RunNextReaction();
    Routine CheckTargets();
    Routine CelebrateTargets();
    Routine ShuffleIfStuck();
    Routine CheckMoves();
    Routine PlayBonus();
    Routine Win();
    Routine Lose();
    void QueueReactions(ReactionType type);
    void HidePanels();

    AudioAssistant* _audio = nullptr;
    BoardController* _boardController = nullptr;
    LevelRewards* _rewards = nullptr;

    PlayingMode _mode = PlayingMode::NA;
    std::optional<PlayingMode> _modeInDebugPanel;
    Ref<CompleteBonus> _bonus;
    std::vector<std::unique_ptr<Reaction>> _reactions;
    std::deque<Reactor> _reactors;
    /// The moves left when the reactions to a move were last queued.
    int _eachMoveReaction = -1;
    int _startMatchingDate = 0;
    bool _targetIsReached = false;
    /// The offer of more moves is open.
    bool _isOutOfMoves = false;
    bool _colorMaskUpdated = false;
    bool _blockMatchingInput = false;
};

}  // namespace pawlora
