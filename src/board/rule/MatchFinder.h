#pragma once

#include <optional>
#include <vector>

#include "board/ItemColor.h"
#include "board/Kit.h"

namespace pawlora {

class IChip;
class ISlotContent;
class Slot;

/// One match. It points into the board as it stands, so it is good for the present frame only.
struct Solution {
    bool horizontal() const { return horizontalSize > 2; }
    bool vertical() const { return verticalSize > 2; }

    /// The centre, then the rest of its row, of its column and of its squares, each content once.
    std::vector<ISlotContent*> contents;
    /// The cell that the analysis started from.
    int2 center;
    ItemColor color{};
    /// A content that lies in both a line and a square counts twice here, and once in `potential`.
    int count = 0;
    int potential = 0;
    int horizontalSize = 0;
    int verticalSize = 0;
    bool square = false;

    /// The template of the booster that the match makes, if any, and where the matched chips gather.
    IChip* bomb = nullptr;
    Slot* bombSlot = nullptr;
};

/// A swap that would make a match.
struct Move {
    int2 from;
    int2 to;
    /// Of the matches at both ends together.
    int potencial = 0;
    /// The larger of them.
    Solution solution;
};

/// Searches the active slots of the board, and leaves them as it found them. Make one for each search.
class MatchFinder {
public:
    /// With `squares`, two by two chips are a match too.
    explicit MatchFinder(bool squares);

    /// The match that the slot's chip is part of.
    std::optional<Solution> MatchAnaliz(Slot& slot) const;
    /// A match is found once from each of its chips.
    std::vector<Solution> FindSolutions() const;
    std::vector<Move> FindMoves(bool movableChipsOnly) const;

    Slot* GetActiveSlotByKey(int2 position) const;

private:
    std::optional<Solution> AnalyseUniversal(Slot& slot, ItemColor& color) const;
    std::optional<Move> TryMove(Slot& from, Slot& to) const;
    ISlotContent* MatchingContent(int2 position, ItemColor color) const;
    int RunLength(int2 center, Side side, ItemColor color) const;
    bool IsSquare(int2 center, Side side, ItemColor color) const;

    bool _squares;
    area _area;
    std::vector<Slot*> _grid;
};

}  // namespace pawlora
