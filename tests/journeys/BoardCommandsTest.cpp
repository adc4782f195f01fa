#include <fstream>

#include "app/wiring/Launch.h"
#include "board/session/SessionInfo.h"
#include "game/GameTest.h"
#include "levels/sketch/LevelSketch.h"
#include "state/PlayerProgress.h"
#include "state/PlayerResources.h"
#include "support/ExpectedErrors.h"
#include "support/TempFolder.h"

namespace pawlora {
namespace {

/// Two matches to be made, a bomb, and nothing to refill the board with.
constexpr const char* Sketch = R"(
    number {}
    moves 2
    stars 100 200 9000
    generators none
    bonus none
    goal colors {}
    board
    r r g rG - b b y b
    - - - -  - - - - -
    B - - -  - p p o p
)";

class BoardCommands : public GameTest {
protected:
    std::string Design(int number, int redsWanted) {
        const std::string name = fmt::format("{}.xml", number);
        _folder.Write(name, BakeLevel(fmt::format(Sketch, number, redsWanted)));
        return (_folder.Path() / name).string();
    }
    int BoardValue(const char* key) { return Do("board").Get<int>(key); }
    /// The next level is refused once the player starts it from the map, and the dialog leads back there.
    void RefuseTheNextLevelFromTheMap() {
        Tap("PlayLevel");
        Tap("Play");
        WaitUntil("the dialog", [&] { return Window() == "CommonWindow"; });
        EXPECT_TRUE(Shows("Level unavailable"));
        Tap("Single");
        WaitUntil("the map", [&] { return IsOpen("Map") && Window().empty(); });
    }

    TempFolder _folder;
};

TEST_F(BoardCommands, PlayADesignWithoutItsTutorialAndPayItsStars) {
    Do("level {}", Design(1, 3));
    EXPECT_THAT(
        Do("board").Dump(),
        testing::HasSubstr(R"({"x":3,"y":2,"chip":"SimpleChip","block":null,"color":0,"modifiers":["Glass"]})"));
    Do("touch 3 2");
    Do("touch 2 2");
    Do("settle");
    EXPECT_FALSE(Do("board").Get<bool>("playing"));
    EXPECT_EQ(Service<PlayerResources>().Stars.Value(), 2);
}

TEST_F(BoardCommands, AKilledGameResumesItsLevelButLendsItToNoOther) {
    Do("level {}", Design(7, 9));
    Do("swap 3 2 2 2");
    Do("settle");
    Game().Restart(false);
    Do("level {}", Design(7, 9));
    EXPECT_EQ(BoardValue("score"), 300);
    EXPECT_EQ(Do("bot").Get<std::string>("result"), "out_of_moves");

    // This also has to get past the offer of more moves, and there is no such level on the map.
    Do("level {}", Design(999, 9));
    EXPECT_EQ(BoardValue("score"), 0);
    EXPECT_EQ(Do("bot 1").Get<std::string>("result"), "playing");
    EXPECT_EQ(BoardValue("moves"), 1);
}

// One that cannot be read has no number: it stands in for the next level, and that level's start refuses it with its
// dialog, as it refuses a level of the game's own whose file cannot be read.
TEST_F(BoardCommands, ADesignThatCannotBeReadIsRefusedByTheStartAndTheGameGoesOn) {
    _folder.Write("broken.xml", "<level/>");
    const struct {
        std::string File;
        const char* Reason;
    } cases[] = {
        {(_folder.Path() / "broken.xml").string(), "<level> lacks the attribute"},
        {(_folder.Path() / "absent.xml").string(), "cannot read the file"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.File);
        const ExpectedErrors refused{"The level cannot be played: " + each.File + ": " + each.Reason};
        const Json answer = Game().Execute("level " + each.File);
        EXPECT_THAT(answer.Get<std::string>("error"), testing::StartsWith(each.File + ": " + each.Reason));
        EXPECT_EQ(Window(), "CommonWindow");
        EXPECT_TRUE(Shows("This level can't be played right now."));
        Tap("Single");
        WaitUntil("the map", [&] { return IsOpen("Map") && Window().empty(); });
    }

    Do("level {}", Design(6, 9));
    Tap("Pause");
    Wait(1);
    Do("level {}", Design(8, 3));
    EXPECT_EQ(Do("bot").Get<std::string>("result"), "won");
}

/// A shell in the lower left corner of a board of fixed colours.
constexpr const char* ShellSketch = R"(
    number 9
    colors rgby
    goal colors 10
    board
    . . . . .
    . . . . .
    . . . . .
    _ _ . . .
    Q _ . . .
)";

TEST_F(BoardCommands, ADesignThatCannotBePlayedIsRefusedAndThePlayerGoesBackToTheMap) {
    const std::string sound = BakeLevel(ShellSketch);
    const struct {
        const char *Sound, *Damaged, *Reason;
    } cases[] = {
        {"position=\"(0, 0)\">", "position=\"(4, 4)\">", "\"bigObjects\" has a Shell at (4, 4) that covers (5, 4)"},
        {"position=\"(0, 0)\">", "position=\"(-1, -1)\">", "\"bigObjects\" has a Shell at (-1, -1)"},
        {"moves=\"20\"", "moves=\"0\"", "\"moves\" is 0"},
        {"size=\"(5, 5)\"", "size=\"(0, 0)\"", "\"size\" is (0, 0)"},
        {"deep=\"0\" deepHeight=\"5\"", "deep=\"1\" deepHeight=\"0\"", "\"deepHeight\" is 0"},
        {"mask=\"0,1,2,3\"", "mask=\"0,0,0,0\"", "\"mask\" names Red twice"},
        {"moves=\"20\"", "moves=\"2147483647\"", "\"moves\" is 2147483647, but a level has at most 999"},
        {"<slot position=\"(4, 4)\">", "<slot position=\"(7, 4)\">", "The slot at (7, 4) lies outside \"size\" (5, 5)"},
        {"type=\"ColorCollectionGoal\"", "type=\"ColourGoal\"", "\"goals\" has a goal \"ColourGoal\""},
        {"name=\"count_0\" value=\"10\"", "name=\"count_0\" value=\"0\"",
         "\"goals\" has a ColorCollectionGoal: \"count_0\" is 0"},
    };
    bool byTheBackKey = false;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Damaged);
        ASSERT_THAT(sound, testing::HasSubstr(each.Sound));
        _folder.Write("bad.xml", ReplaceAll(sound, each.Sound, each.Damaged));
        const std::string file = (_folder.Path() / "bad.xml").string();
        const ExpectedErrors refused{"The level cannot be played: " + file + ": " + each.Reason};

        const Json answer = Game().Execute("level " + file);
        EXPECT_THAT(answer.Get<std::string>("error"), testing::StartsWith(file + ": " + each.Reason));
        EXPECT_EQ(Window(), "CommonWindow");
        EXPECT_TRUE(Shows("This level can't be played right now."));
        if (std::exchange(byTheBackKey, !byTheBackKey)) {
            Do("back");
        } else {
            Tap("Single");
        }
        WaitUntil("the map", [&] { return IsOpen("Map") && Window().empty(); });
    }
    Do("level {}", Design(9, 3));
    EXPECT_EQ(Do("bot").Get<std::string>("result"), "won");
}

TEST_F(BoardCommands, ALevelFileThatCannotBePlayedSpoilsNoOtherLevel) {
    TempFolder resources;
    Options.Game.ResourceFolder = resources.Path();
    const struct {
        std::string Text;
        const char* Reason;
    } files[] = {
        {BakeLevel("number 10\nchapter 2\nmoves 0\nboard\nr r g r"), "\"moves\" is 0"},
        {BakeLevel("number 10\nchapter 2\nboard\nr r g r"), "\"goals\" is empty"},
        {R"(<level number="10" moves=)", "line 1"},
    };
    for (const auto& each : files) {
        SCOPED_TRACE(each.Reason);
        resources.Write("Levels/010.xml", each.Text);
        if (&each != files) Game().Restart(false);
        const ExpectedErrors refused{std::string("The level cannot be played: Levels/010.xml: ") + each.Reason};

        Do("level {}", Design(9, 3));
        EXPECT_EQ(Do("bot").Get<std::string>("result"), "won");
        Tap("Map");
        EXPECT_EQ(Service<PlayerProgress>().NextLevelNumber.Value(), 10);
        RefuseTheNextLevelFromTheMap();
    }
}

/// Level 8 lies in the middle of its group, and the chapters name a file for it that the game does not have.
TEST_F(BoardCommands, AMissingLevelFileSpoilsOnlyItsOwnLevel) {
    TempFolder resources;
    std::ifstream file(BuiltInResourceFolders().front() / "Chapters/2-Island.json");
    std::string chapter(std::istreambuf_iterator<char>(file), {});
    resources.Write("Chapters/2-Island.json", ReplaceAll(chapter, R"("008")", R"("lost")"));
    Options.Game.ResourceFolder = resources.Path();
    const ExpectedErrors refused{"The level cannot be played: Levels/lost.xml: no such resource"};

    // The win of level 6 looks up level 7, which reads the rest of the group, and the win of level 7 looks up level 8.
    for (const int level : {6, 7}) {
        Do("level {}", Design(level, 3));
        EXPECT_EQ(Do("bot").Get<std::string>("result"), "won");
        Tap("Map");
    }
    EXPECT_EQ(Service<PlayerProgress>().NextLevelNumber.Value(), 8);
    RefuseTheNextLevelFromTheMap();
}

/// The chapters' entries are left as a player has them who has won every level before: the earlier chapters finished
/// unless they are further on, the level's own at the level, and the next chapter open once the level is past its
/// chapter's first group. No key is given for the wins.
TEST_F(BoardCommands, ALevelIsReachedAsAPlayerReachesIt) {
    struct Case {
        std::vector<LevelData> Before;
        int Level;
        const char* After;
    };
    Game();
    for (const Case& c : {Case{{{1, 1, 1}}, 3, "010103"}, Case{{{1, 1, 1}}, 8, "010205 020103"},
                          Case{{{1, 2, 5}}, 36, "010205 020405 030405 040101"},
                          Case{{{1, 1, 4}, {2, 2, 3}, {3, 1, 1}}, 36, "010205 020405 030405 040101"},
                          Case{{{1, 2, 5}, {2, 1, 3}}, 12, "010205 020202 030101"},
                          Case{{{1, 2, 5}, {2, 4, 15}, {3, 3, 4}, {4, 1, 1}}, 22, "010205 020415 030102 040101"}}) {
        auto& reached = Service<PlayerProgress>().LevelDataList;
        reached.Clear();
        for (const LevelData& entry : c.Before) reached.Add(entry);
        const int keys = Service<PlayerResources>().Keys.Value();
        Do("level {}", Design(c.Level, 3));
        std::vector<std::string> entries;
        for (const LevelData& entry : reached) entries.push_back(entry.ToString());
        EXPECT_EQ(fmt::format("{}", fmt::join(entries, " ")), c.After) << "level " << c.Level;
        EXPECT_EQ(Service<PlayerProgress>().NextLevelNumber.Value(), c.Level);
        EXPECT_EQ(Service<PlayerResources>().Keys.Value(), keys) << "level " << c.Level;
    }
}

/// The design names no chapter of its own, and the player's entry of the first chapter names another level.
TEST_F(BoardCommands, ARetryAfterALossPlaysTheSameLevel) {
    Game();
    Service<PlayerProgress>().LevelDataList.At(0) = {1, 1, 3};
    Do("level {}", Design(7, 9));
    EXPECT_EQ(Do("bot").Get<std::string>("result"), "out_of_moves");
    Tap("Close");
    Tap("NextLevel");
    const std::string attempt = SessionInfo::current()->GameNumber();
    WaitUntil("the retry", [&] { return SessionInfo::current()->GameNumber() != attempt; });
    EXPECT_EQ(SessionInfo::current()->level(), 7);
}

/// A player who has finished a level can leave its result only once it has shown: until then taps only hurry it on.
TEST_F(BoardCommands, ALevelOpensOnceTheResultBeforeItHasShown) {
    // The result of a lesson plays the next lesson at the end of its show.
    Do("level {}", Design(3, 3));
    Do("bot");
    Wait(0.5);
    Do("level {}", Design(8, 3));
    EXPECT_EQ(SessionInfo::current()->level(), 8);

    // The stars fill a chest, so the result of a level past the lessons ends with the lesson that opens one. Its line
    // would be logged if it began on the way to the next level, and fail the test.
    Service<PlayerResources>().Stars.Set(20);
    EXPECT_EQ(Do("bot").Get<std::string>("result"), "won");
    Wait(0.5);
    Do("level {}", Design(9, 3));
    EXPECT_FALSE(Shows("Your stars have filled a chest"));
    EXPECT_EQ(Do("bot").Get<std::string>("result"), "won");
}

}  // namespace
}  // namespace pawlora
