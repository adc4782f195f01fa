#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/design/LevelDesign.h"
#include "board/kit/OrderedMap.h"
#include "contracts/Engine.h"

namespace pawlora {

class IChip;
class IChipPhysic;
class ILevelGoal;
class IReactionProvider;

/// From the colours of the design to the colours shown.
using ColorMask = OrderedMap<ItemColor, ItemColor>;

/// The state of the level being played.
class SessionInfo {
public:
    struct Settings {
        /// Off while a power-up is aimed or plays.
        bool AllowShowHint = true;
        bool allowsToSave = true;
        /// A hint is on show.
        bool showHints = false;
    };

    static constexpr std::string_view sessionSaveKey = "lastSession";
    static constexpr std::string_view sessionCheckSumKey = "lastSession@";

    /// The session started last, or null. It stays after its level has ended, when its rule and goals are gone.
    static SessionInfo* current();
    static void SetCurrent(std::shared_ptr<SessionInfo> session);

    /// A session to be filled in and baked.
    SessionInfo();
    /// A new attempt at a level: colours are drawn, and the rule and the goals are made.
    explicit SessionInfo(const LevelDesign& level);
    ~SessionInfo();

    /// These three do nothing once the session is baked.
    void SetDesign(LevelDesign level);
    void SetMask(ColorMask mask);
    /// Draws the mask that the design asks for.
    void SetMask();
    void Bake(bool colorGeneration);

    int level() const { return design->number; }

    int GetScore() const { return Score.Value(); }
    void AddScorePoint(int count, int multiplier = 1);
    void ReachTheThirdStar() { Score.Set(design->thirdStarScore); }
    int GetStarCount() const;
    int GetStar() const { return GetStarCount(); }

    int GetMovesCount() const { return design->MovesCountValue(); }
    Observable<int>& GetMovesCountObservable() { return *design->MovesCount; }
    bool OutOfLimit() const { return GetMovesCount() <= 0; }
    /// False when there is no move left to spend.
    bool BurnMove();
    void SwapMove() { --design->MoveLast; }
    void IncreaseMovesCount(int moves);
    void IncreaseMovesCountFromRefill(int moves);
    bool IsBeforeFirstMove();

    /// The goals read as absent once the board is removed.
    const std::vector<Ref<ILevelGoal>>& GetGoals() const { return _goals; }
    /// Once true it stays true.
    bool IsCompleteTarget();
    /// Whether the first goal that is a T is complete; true when there is none.
    template <class T>
    bool IsCompleteTarget() const {
        if (_isCompleteTarget) return true;
        for (const auto& goal : _goals) {
            if (T* found = dynamic_cast<T*>(goal.Get())) return found->IsComplete();
        }
        return true;
    }
    /// Whether there is a goal of exactly this class.
    template <class T>
    bool IsLevelGoal() const {
        return HasGoalOf(typeid(T));
    }
    bool IsFailedTarget() const;
    void CompleteAllGoals();
    /// What is left of each goal, for analytics.
    OrderedMap<std::string, int> Goals() const;
    float GetGoalsCompletionPercentage() const;

    void AddReaction(std::unique_ptr<IReactionProvider> provider);
    const std::vector<std::unique_ptr<IReactionProvider>>& GetReactions() const { return _reactions; }

    void AddBoosterUsage(const IChip& booster);
    /// How often each class of booster was used.
    const OrderedMap<std::string, int>& Boosters() const { return _boosters; }
    const std::string& GameNumber() const { return _gameNumber; }

    /// The session goes on from a save.
    bool IsResumed() const { return _resumed; }
    void Save(bool force = false) const;
    /// The saved session, if it is sound and of that level. Its design becomes the selected one.
    static std::shared_ptr<SessionInfo> Load(int levelNumber);
    static void RemoveSavedSession();
    std::string ToXml() const;
    /// Logs what is wrong with a damaged text, and answers null.
    static std::shared_ptr<SessionInfo> FromXml(std::string_view text);

    /// The session's own copy.
    std::shared_ptr<LevelDesign> design;
    Ref<LevelRule> rule;
    std::unique_ptr<IChipPhysic> chipPhysic;
    ColorMask colorMask;
    area activeArea;
    /// The lowest active row of a deep level.
    int deepIndex = 0;
    Settings settings;
    bool isPlaying = false;

    Observable<int> Score;
    Observable<int> NumberOfRefills;
    Observable<bool> TutorialActive;

    /// The player's swaps and booster taps.
    int swapEvent = 0;
    int NumberOfBurnedMoves = 0;
    int OutOfMovesDisplayedCount = 0;
    int ReshuffleCount = 0;
    int ScoreBeforeFirstRefill = 0;
    int ScoreBeforeAutoMatch = 0;
    int ScoreAfterAutoMatch = 0;
    /// -1 until the completion bonus begins.
    int MovesLeftBeforeAftermatch = -1;
    bool HasPlayerGivenUp = false;

private:
    static std::shared_ptr<SessionInfo> Restore(XmlElement root);
    bool HasGoalOf(const std::type_info& type) const;
    void CreateGoals();
    void PlaceDeepWindow();

    std::vector<Ref<ILevelGoal>> _goals;
    std::vector<std::unique_ptr<IReactionProvider>> _reactions;
    OrderedMap<std::string, int> _boosters;
    std::string _gameNumber;
    int _starCount = 0;
    bool _isCompleteTarget = false;
    bool _baked = false;
    bool _boosterSelected = false;
    bool _resumed = false;
};

/// The damage check that is stored beside a saved session.
std::string CheckSumText(std::string_view text);

}  // namespace pawlora
