#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "board/Xml.h"
#include "engine/core/Routine.h"

namespace pawlora {

/// When a reaction is queued. These are bits.
enum class ReactionType {
    Move = 1,   ///< Once for each move spent.
    Match = 2,  ///< Each time the board has come to wait for the player.
};

constexpr bool SharesBit(ReactionType a, ReactionType b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// What follows a reaction. The last one that it yields counts, and `Complete` if it yields none.
enum class ReactionResult {
    Gravity,            ///< The board settles before the next reaction.
    GravityAndRepeate,  ///< The board settles, and this reaction runs again.
    Complete,
};

/// A rule that acts between moves, on a settled board.
class Reaction {
public:
    /// New reactions for one session, in the order that they run in.
    static std::vector<std::unique_ptr<Reaction>> GetReactions();

    virtual ~Reaction() = default;

    /// The lower runs first.
    virtual int GetPriority() const = 0;
    virtual ReactionType GetReactionType() const = 0;
    virtual bool IsSuitable() const { return true; }
    virtual engine::Routine React() = 0;
};

/// A reaction to moves that is registered with one session and saved with it.
class IReactionProvider {
public:
    virtual ~IReactionProvider() = default;

    virtual engine::Routine GetReactorLogic() = 0;
    virtual void Serialize(XmlElement element) const = 0;
    virtual void Deserizalie(XmlElement element) = 0;
};

}  // namespace pawlora
