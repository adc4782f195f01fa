/*
 * Reads the 80 level files and checks them first as a set, then one by one. KindsIn reduces a
 * parsed design to the names it uses; two tests compare these names with the registered templates
 * and with what earlier levels have brought in. The parameterised test plays a level from its file
 * until it is won or the attempts run out.
 */
#include "board/BoardTest.h"
#include "board/content/Capabilities.h"
#include "board/content/blocks/IBlock.h"
#include "board/content/bonus/CompleteBonus.h"
#include "board/content/goals/ILevelGoal.h"
#include "board/extensions/ILevelExtension.h"
#include "board/session/SessionAssistant.h"
#include "engine/core/Resources.h"

namespace pawlora {
namespace {

constexpr int LevelCount = 80;

std::string LevelFile(int number) {
    return fmt::format("Levels/{:03}.xml", number);
}

std::shared_ptr<LevelDesign> Design(int number) {
    return LevelDesign::Parse(Resources::Read(LevelFile(number)), LevelFile(number));
}

/// The templates that the level names, and its physic.
std::set<std::string> KindsIn(const LevelDesign& design) {
    std::set<std::string> kinds{design.chipPhysic, std::string(TemplateName(design.bonus))};
    for (const SlotSettings& slot : design.slots) {
        for (const SlotContent& content : slot.content) kinds.insert(content.name);
    }
    for (const auto& object : design.bigObjects) kinds.insert(object.content.name);
    for (const auto& goal : design.goals) kinds.emplace(TemplateName(goal.goalTemplate));
    for (const auto& extension : design.extensions) kinds.emplace(TemplateName(extension.extensionTemplate));
    return kinds;
}

using Levels = BoardTest;

TEST_F(Levels, UsesEverythingThatABoardCanHoldAndNothingElse) {
    std::set<std::string> used;
    for (int number = 1; number <= LevelCount; ++number) used.merge(KindsIn(*Design(number)));

    // Pearls come from the shell.
    used.insert("Pearl");
    // The two physics are listed by hand because KindsIn collects them too, though no template
    // list below supplies them. The comparison works both ways: it fails for a template that no
    // level uses and for a used name that is not known.
    std::set<std::string> known{"Straight", "Realistic"};
    const auto know = [&](const auto& templates) {
        for (const ILiveContent* each : templates) known.insert(each->name());
    };
    know(Content::GetTemplateList<ISlotContent>());
    know(Content::GetTemplateList<ILevelGoal>());
    know(Content::GetTemplateList<ILevelExtension>());
    know(Content::GetTemplateList<CompleteBonus>());
    EXPECT_EQ(used, known);
}

// Winning an island's first group opens the next island, so the harder groups may be played much later, or never.
TEST_F(Levels, BringsInEachObstacleOnTheMainRoadAndOneAtATime) {
    std::set<std::string> met;
    for (int number = 1; number <= LevelCount; ++number) {
        const auto design = Design(number);
        std::vector<std::string> novelties;
        for (const std::string& kind : KindsIn(*design)) {
            const auto* content = Content::GetTemplate<ISlotContent>(kind);
            // Slot content is an obstacle if it is no bomb and is either destroyable or a block. A
            // name that is not slot content counts only if it belongs to a level extension.
            const bool isObstacle = content ? !dynamic_cast<const IBomb*>(content) &&
                                                  (content->destroyable() || dynamic_cast<const IBlock*>(content))
                                            : Content::GetTemplate<ILevelExtension>(kind) != nullptr;
            // The insert is reached by obstacles alone and succeeds once per kind, so a kind is
            // new just in the lowest-numbered level that has it.
            if (isObstacle && met.insert(kind).second) novelties.push_back(kind);
        }
        EXPECT_THAT(novelties, testing::SizeIs(testing::Le(design->LevelData->DifficultyGroup == 1 ? 1u : 0u)))
            << number;
    }
}

struct EachLevel : BoardTest, testing::WithParamInterface<int> {};

TEST_P(EachLevel, CanBeWonWithAStar) {
    constexpr int attempts = 20;
    const std::string xml = Resources::Read(LevelFile(GetParam()));
    SessionAssistant::main()->save_sessions = false;
    bool won = false;
    // The loop stops at the first win, so the star count checked below is that of the winning
    // attempt.
    for (int attempt = 0; attempt < attempts && !won; ++attempt) {
        board.Open(xml);
        won = board.PlayOut();
    }
    EXPECT_TRUE(won);
    EXPECT_EQ(Session().level(), GetParam());
    EXPECT_GE(Session().GetStarCount(), 1);
}

// Range leaves out its upper bound, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Levels, EachLevel, testing::Range(1, LevelCount + 1), testing::PrintToStringParamName());

}  // namespace
}  // namespace pawlora
