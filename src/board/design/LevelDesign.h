#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "board/design/LevelExtensionInfo.h"
#include "board/design/LevelGoalInfo.h"
#include "board/design/SlotSettings.h"
#include "contracts/LevelData.h"
#include "engine/core/Observable.h"

namespace pawlora {

class CompleteBonus;
class LevelRule;

/// A design that cannot be played. The message names the file, and the field at fault.
class LevelDesignError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the level editor notes in a design.
struct EditorData {
    std::string key;
    std::string path;
    std::string title;

    static EditorData Deserialize(XmlElement element);
};

/// Everything that makes a level. A session plays on a clone.
class LevelDesign : public Parameterized {
public:
    /// The sizes that the game is made for. The reader lets others through.
    static constexpr int minSize = 4;
    static constexpr int maxSize = 12;
    static constexpr int maxDeepHeight = 50;
    /// Far more than any level needs, and few enough that what the moves left pay stays a small sum.
    static constexpr int maxMoves = 999;

    /// The design of the next session.
    static std::shared_ptr<LevelDesign>& selected();

    /// Reads a design that can be played, or throws a LevelDesignError with `fileName` and the reason.
    static std::shared_ptr<LevelDesign> Parse(std::string_view xml, std::string_view fileName);
    /// Reads a design without asking whether it can be played, so that the level's start refuses it.
    static std::shared_ptr<LevelDesign> Read(std::string_view xml, std::string_view fileName);
    static LevelDesign Deserialize(XmlElement element);
    void Serialize(XmlElement element) const;
    /// Throws a LevelDesignError when no session could be made of the design, or none could be played.
    void Validate() const;
    /// The same for a design that a saved session has rebuilt, whose goals are what is left of the level's: they may
    /// all be met, and what they ask for may be gone from the board.
    void ValidateResumed() const;

    /// The clone shares the moves counter, so that whoever watches it sees the session's moves.
    LevelDesign Clone() const;
    /// Gives the level its moves back.
    LevelDesign& GetPreparedLevelDesign();

    int width() const { return fieldSize.x; }
    int height() const { return fieldSize.y; }
    /// The whole board, which in a deep level is taller than the active area.
    Morvik::GameCore::area area() const { return {{}, {width(), deep ? deepHeight : height()}}; }
    Morvik::GameCore::area activeArea() const { return {{}, fieldSize}; }

    int StartingMovesCount() const { return _totalMovesCount; }
    int MovesCountValue() const { return MovesCount->Value(); }
    /// Observers hear of it even when the value stays the same.
    void SetMovesCountValue(int moves) { MovesCount->SetAndNotify(moves); }

    LevelRule* type = nullptr;
    CompleteBonus* bonus = nullptr;
    int number = 0;
    std::string path;
    /// Where the design was read from, for its errors.
    std::string file;
    std::optional<pawlora::LevelData> LevelData;

    int2 fieldSize{5, 5};
    bool deep = false;
    int deepHeight = 12;
    std::string chipPhysic;

    int colorCount = 4;
    bool randomizeColors = true;
    /// The colours in play when they are not drawn at random.
    std::vector<ItemColor> mask;

    int firstStarScore = 100;
    int secondStarScore = 200;
    int thirdStarScore = 300;
    int AllGoalsCompletedCardReward = 1;
    int LevelWonSoftCurrencyGain = 150;
    int MovesLeftSoftCurrencyGain = 5;

    std::shared_ptr<engine::Observable<int>> MovesCount = std::make_shared<engine::Observable<int>>();
    /// The moves left if only the player's own are counted.
    int MoveLast = 0;

    std::vector<LevelGoalInfo> goals;
    std::vector<LevelExtensionInfo> extensions;
    std::vector<SlotSettings> slots;
    std::vector<BigObjectSettings> bigObjects;

private:
    /// These throw a plain error, to which `Check` adds the file's name.
    void CheckPlayable() const;
    void CheckGoals() const;
    void Check(void (LevelDesign::*part)() const) const;
    void ReadAttributes(XmlElement element);
    void WriteAttributes(XmlElement element) const;

    int _totalMovesCount = 0;
};

}  // namespace pawlora
