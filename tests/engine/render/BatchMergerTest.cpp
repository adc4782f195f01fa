/*
 * Merges one-triangle batches through CallsFor, which spells the resulting draw calls as groups of
 * letters, so that a test reads both the joining and the order off one string.
 */
#include "engine/render/BatchMerger.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Each letter is a triangle 10 wide, at its x. Capitals are of one kind and small letters of another.
std::string CallsFor(std::initializer_list<std::pair<char, float>> triangles) {
    Frame frame;
    std::vector<Rect> bounds;
    for (const auto& [letter, x] : triangles) {
        frame.Batches.push_back(
            {nullptr, letter < 'a' ? BlendMode::Alpha : BlendMode::Additive, frame.Vertices.size(), 3});
        for (const Vec2 corner : {Vec2(x, 0), Vec2(x + 10, 0), Vec2(x, 10)}) {
            frame.Vertices.push_back({corner, {.R = static_cast<uint8_t>(letter)}});
        }
        bounds.push_back({Vec2(x, 0), Vec2(x + 10, 10)});
    }
    BatchMerger().Merge(frame, bounds);

    std::string calls;
    for (const Frame::Batch& batch : frame.Batches) {
        for (size_t i = 0; i < batch.VertexCount; i += 3) calls += frame.Vertices[batch.FirstVertex + i].Tint.R;
        calls += ' ';
    }
    return calls;
}

TEST(BatchMergerTest, JoinsBatchesOfAKindButNeverPassesWhatTheyOverlap) {
    EXPECT_EQ(CallsFor({{'A', 0}, {'a', 0}, {'B', 20}, {'b', 20}}), "AB ab ");
    EXPECT_EQ(CallsFor({{'A', 0}, {'a', 0}, {'B', 5}, {'b', 40}}), "A ab B ");
    // B spans 5 to 15 and covers part of a, so it cannot go back to A. b spans 12 to 22 and covers
    // part of B, so it stays behind B. C touches nothing before it and joins A.
    EXPECT_EQ(CallsFor({{'A', 0}, {'a', 0}, {'B', 5}, {'b', 12}, {'C', 30}}), "AC a B b ");
}

}  // namespace
}  // namespace engine
