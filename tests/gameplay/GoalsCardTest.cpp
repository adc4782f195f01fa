#include "app/localisation/LocalizationManager.h"
#include "engine/text/Label.h"
#include "gameplay/LevelTest.h"
#include "gameplay/hud/TargetPanel.h"

namespace pawlora {
namespace {

/// The goals card of the gameplay screen, in a window of the parameter's shape.
class GoalsCardTest : public LevelTest, public testing::WithParamInterface<PixelSize> {
protected:
    void SetUp() override {
        Options.Platform.Size = GetParam();
        LevelTest::SetUp();
    }
};

/// The height of a label's letters on the screen.
float ShownFontSize(const Node& node) {
    return node.WorldMatrix().Bounds({Vec2(0), Vec2(0, node.Get<Label>()->FittedFontSize())}).Size().y;
}

TEST_P(GoalsCardTest, TheStarGoalsCaptionStaysOnTheCardBesideOtherGoalsInEveryLanguage) {
    // Each on a level of its own, since the one before has left a save of its level.
    const std::pair<int, const char*> levels[] = {
        {8, "goal star"}, {9, "goal star; goal colors 9"}, {10, "goal star; goal colors 9 9"}};
    for (const auto& [number, goals] : levels) {
        Open(goals, number);
        ASSERT_EQ(Session().GetGoals().size(), std::ranges::count(std::string_view(goals), ';') + 1u);
        const Node& targets = Find<GameplayTargetPanel>()->GetNode();
        const Node& caption = *targets.Find("StarGoal/Text");
        ASSERT_TRUE(caption.IsActive());
        const Rect card = targets.Parent()->WorldRect();
        const Ref<Node> other = targets.Children().back()->Find("Amount");
        for (const std::string_view language : LocalizationManager::SupportedLanguages) {
            SCOPED_TRACE(fmt::format("{} in {}", goals, language));
            LocalizationManager::SetCurrentLanguage(language);
            const Rect text = caption.WorldMatrix().Bounds(caption.Get<Label>()->Bounds());
            EXPECT_GE(text.Min.x, card.Min.x);
            EXPECT_LE(text.Max.x, card.Max.x);
            EXPECT_GE(text.Min.y, card.Min.y);
            // As readable as the amounts of the goals beside it: their figures are bigger than letters need be, but not
            // much more than twice as big.
            if (other) {
                EXPECT_GE(ShownFontSize(caption), ShownFontSize(*other) * 0.45f);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, GoalsCardTest,
                         testing::Values(PixelSize{540, 960}, PixelSize{390, 844}, PixelSize{960, 540}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                             return fmt::format("{}x{}", info.param.Width, info.param.Height);
                         });

}  // namespace
}  // namespace pawlora
