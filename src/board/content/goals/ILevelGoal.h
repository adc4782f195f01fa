#pragma once

#include <string>
#include <vector>

#include "board/design/LevelGoalInfo.h"
#include "board/kit/Content.h"
#include "board/kit/OrderedMap.h"
#include "contracts/Engine.h"

namespace pawlora {

class CollectionEffect;
class ISlotContent;
class LevelDesign;
class SessionInfo;
class Slot;
class TargetCounter;

/// What a counter shows outside of play.
enum class PreviewType {
    Target,    ///< What the level asks for.
    Complete,  ///< A tick.
    Current,   ///< What is left of a live goal.
};

enum class DeepLevelDirection { Down, Up };

/// A goal that decides at which end a deep level starts.
class IDeepLevelGoal {
public:
    virtual ~IDeepLevelGoal() = default;
    virtual DeepLevelDirection GetDirection() const = 0;
};

using CounterList = std::vector<Ref<TargetCounter>>;
/// The amounts that are left, under the names that analytics knows them by.
using GoalsStatus = OrderedMap<std::string, int>;

/// One thing that a level asks for. It counts what happens on the board and keeps its counters up to date.
class ILevelGoal : public ILiveContent {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    /// Reads the entry and starts counting.
    virtual void SetInfo(const LevelGoalInfo&, SessionInfo&) {}
    /// Runs on the template. Throws, naming the parameter at fault, when the entry would make a goal that is met before
    /// the first move, or one that asks for what the level does not have.
    virtual void CheckEntry(const LevelGoalInfo& entry, const LevelDesign& design) const = 0;

    bool IsComplete() const { return _isCompleted || IsReached(); }
    virtual bool IsFailed() const { return false; }
    /// Forces the goal complete.
    virtual void Complete();

    /// New counters for the panel that is shown during play, which adopts them and calls `SubsribeToUpdate`.
    virtual CounterList GetCurrentCounters() = 0;
    /// New counters for a panel outside of play. `Current` is asked of the live goal, the others of the template.
    virtual CounterList GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo* entry, PreviewType type) = 0;
    /// Writes what is left into one of the goal's counters, and completes that at zero.
    virtual void ShowValue(TargetCounter& counter) const = 0;

    /// How much hitting the slot would do for this goal. Rockets aim by it.
    virtual int GetAssess(const Slot& slot) const = 0;
    virtual GoalsStatus GetGoalsStatus() const = 0;

    virtual void Serialize(XmlElement) const {}
    /// Runs on the template, and writes the saved progress into the entry that the goal is resumed from.
    virtual void Deserialize(XmlElement, LevelGoalInfo&) {}

    const CounterList& Counters() const { return _counters; }
    void SubsribeToUpdate(TargetCounter& counter);
    /// Refreshes the counters.
    void Control();
    void ForceUpdateCounters() { Control(); }

protected:
    virtual bool IsReached() const = 0;
    /// The whole number that the entry gives under that name, which must be at least `least`.
    static int CheckAmount(const LevelGoalInfo& entry, std::string_view name, int least = 1);
    /// The `count` amounts of a goal that asks for several kinds, named by `amount` with each index: none may be below
    /// 0, and one at least must be above.
    static void CheckAmounts(const LevelGoalInfo& entry, int count, std::string_view amount);
    /// The event on which the goal refreshes; null for a goal that does so by itself.
    virtual Event<>* GetControlEvent() const { return nullptr; }

    Ref<TargetCounter> CreateCounter();
    /// Fills a preview counter. `target` is the text of what the level asks for.
    void ShowPreview(TargetCounter& counter, PreviewType type, const std::string& target) const;
    /// Flies the content's picture to the counter and refreshes on arrival; with nowhere to fly, refreshes at once.
    void FlyToCounter(const ISlotContent& content, const TargetCounter* counter, bool copyWholeIcon = false);

private:
    ContentTemplate<TargetCounter> _counter;
    ContentTemplate<CollectionEffect> _collectionEffect;
    CounterList _counters;
    Subscription _control;
    bool _isCompleted = false;
};

}  // namespace pawlora
