/*
 * Checks that content objects are made from named templates, and that they join the live list when
 * emitted and leave it when destroyed.
 */
#include "board/BoardTest.h"
#include "board/content/chips/SimpleChip.h"

namespace pawlora {
namespace {

using Registry = BoardTest;

TEST_F(Registry, ACopyOfALiveObjectComesFromItsTemplate) {
    const auto first = Content::Emit<SimpleChip>("SimpleChip");
    first->birthDate = 7;
    const auto second = Content::Emit(first.Get());
    // The 7 set on the first chip is not carried over: the copy starts from the template's own
    // value.
    EXPECT_EQ(second->birthDate, -1);
    EXPECT_EQ(second->name(), "SimpleChip");
    EXPECT_TRUE(second->EqualContent(first.Get()));
    EXPECT_TRUE(Content::GetTemplate<SimpleChip>()->EqualContent(second.Get()));
    EXPECT_FALSE(second->EqualContent(Content::GetTemplate<IChip>("SimpleBomb")));
}

TEST_F(Registry, OnlyWhatItEmitsIsLive) {
    // GetItem makes an object outside the live list, and Emit refuses such an object as a model.
    const auto loose = Content::GetItem<SimpleChip>("SimpleChip");
    EXPECT_THAT(ILiveContent::all(), testing::IsEmpty());
    EXPECT_THROW(Content::Emit(loose.Get()), std::invalid_argument);
    EXPECT_THROW(Content::Emit<IChip>("Nothing"), std::invalid_argument);
    EXPECT_FALSE(Content::GetItem("Nothing"));
}

TEST_F(Registry, AnObjectThatGoesWithItsParentLeavesTheLiveList) {
    Play("r g");
    const int chips = Count("SimpleChip");
    At(0, 0).Kill();
    EXPECT_EQ(Count("SimpleChip"), chips - 1);
    EXPECT_EQ(Slot::HasSlot(0, 0), nullptr);
}

}  // namespace
}  // namespace pawlora
