// Times the frames of a full board in node-bomb cascades, and counts what a board at rest allocates.

#include <chrono>
#include <cstdlib>

#include "board/content/boosters/NodeBomb.h"
#include "board/field/Slot.h"
#include "board/session/SessionAssistant.h"
#include "levels/play/BareBoard.h"
#include "levels/sketch/LevelSketch.h"

namespace {
// Counts calls of the operator new below, including array forms, whose default version forwards to
// it. Direct calls of malloc and over-aligned allocations are not counted.
size_t allocations = 0;
}

// Out of line, or the compiler takes the pairing of this new with free for a mistake.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The compiler may call this sized form where it knows the size, so it must give malloc's memory
// back in the same way.
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace pawlora {
namespace {

constexpr int Cascades = 50;
constexpr int FramesAtRest = 300;

// The lone N puts one bomb in the middle, with a neighbour on its right to swap with. Goals of 999
// keep the level from ending in a cascade: once it is over, IsBoardWaiting stays false and
// RunCascade would not stop.
constexpr std::string_view Level = R"(
    colors 5
    goal colors 999 999
    board
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . N . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
)";

struct Samples {
    std::vector<double> Milliseconds;
    size_t MostDrawCalls = 0;
};

void RunFrame(BareBoard& board, Samples& samples) {
    const auto start = std::chrono::steady_clock::now();
    board.Step();
    const size_t drawCalls = board.App().Picture().Batches.size();
    samples.Milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    samples.MostDrawCalls = std::max(samples.MostDrawCalls, drawCalls);
}

void RunCascade(BareBoard& board, const std::string& design, Samples& samples) {
    board.Open(design);
    const int2 bomb = ILiveContent::GetAll<NodeBomb>().at(0)->slot->position;
    // The swipe runs three frames of its own, which are not sampled.
    board.Swipe(bomb, bomb + Side::Right);
    while (!IsBoardWaiting()) RunFrame(board, samples);
}

void Report(std::string_view what, Samples samples) {
    std::ranges::sort(samples.Milliseconds);
    const auto at = [&](double share) {
        // Of 300 samples the median is index lround(149.5) = 150 and the 99th percentile index
        // 296. There must be at least one sample.
        return samples.Milliseconds[std::lround(share * (samples.Milliseconds.size() - 1))];
    };
    fmt::print("{}: {} frames, median {:.3f} ms, 99th percentile {:.3f} ms, at most {} draw calls\n", what,
               samples.Milliseconds.size(), at(0.5), at(0.99), samples.MostDrawCalls);
}

void Measure() {
    const std::string design = BakeLevel(Level);
    BareBoard board;
    // Open resumes a save of the level if there is one, while each run has to start from the
    // design.
    SessionAssistant::main()->save_sessions = false;
    Samples cascade;
    for (int run = 0; run < Cascades; ++run) RunCascade(board, design, cascade);
    Report("In a node-bomb cascade", cascade);

    Samples rest;
    // These frames are thrown away, so that whatever the board still does right after the last
    // cascade is not taken for rest.
    for (int frame = 0; frame < FramesAtRest / 2; ++frame) RunFrame(board, rest);
    rest = {};
    // Reserved ahead, or push_back in RunFrame would add to the very count that is being taken.
    rest.Milliseconds.reserve(FramesAtRest);
    const size_t before = allocations;
    for (int frame = 0; frame < FramesAtRest; ++frame) RunFrame(board, rest);
    // Taken before Report, whose copy of the samples allocates too.
    const size_t allocated = allocations - before;
    Report("At rest", rest);
    fmt::print("Allocations at rest: {}\n", allocated);
}

}  // namespace
}  // namespace pawlora

int main() {
    pawlora::Measure();
}
