#pragma once

#include <gmock/gmock.h>

#include "board/Project.h"
#include "board/content/chips/IChip.h"
#include "board/field/Slot.h"
#include "levels/play/BareBoard.h"
#include "support/ExpectedErrors.h"

namespace pawlora {

/// A board without the rest of the game, set up from a sketch (docs/levels.md) and played by pointer.
class BoardTest : public testing::Test {
protected:
    /// Opens a level and lets it settle. In the grid "/" ends a row, and in the settings ";" ends a line. Unless they
    /// say otherwise there are no generators, no bonus and a goal out of reach, and chips fall straight. A row that
    /// always has a move lies two rows above the grid, so that the board is never shuffled.
    void Play(std::string_view grid, std::string_view settings = "");
    /// The same without that row.
    void PlayAlone(std::string_view grid, std::string_view settings = "");

    /// These let the board settle afterwards.
    void Swap(int2 from, int2 to);
    void DoubleTap(int2 cell);

    void Wait(float seconds) { board.Step(static_cast<int>(std::ceil(seconds * 60))); }

    /// The grid as it stands, in the notation that it was given in. Flowers are "W", every cell of a shell is "Q", and
    /// of the modifiers only glass and grass show.
    std::string Grid() const;
    /// The live copies of a template.
    static int Count(std::string_view templateName);

    static SessionInfo& Session() { return *SessionInfo::current(); }
    static MatchThreeSwapRule& Rule() { return *Session().rule.As<MatchThreeSwapRule>(); }
    static Slot& At(int x, int y) { return *Slot::HasSlot(x, y); }

    /// Every such signal from now on, until the board is reopened.
    template <class Signal>
    const std::vector<Signal>& Record() {
        auto heard = std::make_shared<std::vector<Signal>>();
        Service<SignalBus>().Subscribe<Signal>(listener, [heard](const Signal& signal) { heard->push_back(signal); });
        return *heard;
    }

    BareBoard board;
    Lifetime listener;

private:
    void Open(std::string_view grid, std::string_view settings, bool withSpareMove);

    int2 _size;
};

}  // namespace pawlora
