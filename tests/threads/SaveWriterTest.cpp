/*
 * Tests that SaveWriter does its disk work on its own thread while the caller goes on handing over
 * and reading, and that it answers on the caller's thread. Many saves go to few keys, so that some
 * may be replaced while they wait, and what the writer reads is compared with what the disk holds.
 * Where the order of replacement matters, a HeldDisk keeps the first write from ending too early.
 * The storage itself is read only after a Finish, when nothing handed over is still on its way.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>
#include <thread>

#include "engine/platform/headless/HeldDisk.h"
#include "engine/platform/storage/DiskStorage.h"
#include "engine/storage/SaveWriter.h"
#include "engine/storage/StoredSettings.h"
#include "support/ExpectedErrors.h"
#include "support/TempFolder.h"

// These also run under TSan (`./check`).
namespace engine {
namespace {

using File = SaveWriter::File;

TEST(SaveWriter, WritesTheLatestOfEachSaveInTurnAndAnswersOnTheCallersThread) {
    const TempFolder folder;
    DiskStorage storage(folder.Path());
    std::vector<std::string> done;
    const std::thread::id caller = std::this_thread::get_id();
    {
        SaveWriter writer(storage);
        for (int turn = 0; turn < 300; ++turn) {
            // The lengths jump, so that bytes left over from a longer save would show: key a gets
            // 4850 x's at turn 50 and only 44 at turn 52.
            const std::string bytes = fmt::format("{}:{}", turn, std::string(turn * 97 % 5000, 'x'));
            // Every third turn goes to b, so the last save of b is turn 297 and that of a is turn
            // 299.
            const std::string key = turn % 3 == 0 ? "b" : "a";
            writer.Hand(key, {{key, bytes}, {key + ".copy", bytes}},
                        [&, key, turn](const std::optional<std::string>& error) {
                            EXPECT_EQ(std::this_thread::get_id(), caller);
                            EXPECT_EQ(error, std::nullopt);
                            // Needs no lock, since the answers come on the thread that also reads
                            // `done`.
                            done.push_back(fmt::format("{}{}", key, turn));
                        });
            // A read sees what was handed over last, whether it is on the disk yet or not.
            ASSERT_EQ(writer.Read(key + ".copy"), bytes);
            // Updates are rare, so that answers gather between them while new saves are handed
            // over.
            if (turn % 50 == 0) writer.Update();
        }
        writer.Finish();
        EXPECT_EQ(storage.Read("a"), writer.Read("a"));
        EXPECT_EQ(storage.Read("a.copy"), storage.Read("a"));
        EXPECT_THAT(storage.Read("a"), testing::Optional(testing::StartsWith("299:")));
        EXPECT_THAT(storage.Read("b"), testing::Optional(testing::StartsWith("297:")));
    }
    // Saves that waited behind a newer one of their key give way to it, but the last of each key is always written.
    EXPECT_LE(done.size(), 300u);
    ASSERT_GE(done.size(), 2u);
    EXPECT_THAT(done, testing::Contains("a299"));
    EXPECT_THAT(done, testing::Contains("b297"));
}

TEST(SaveWriter, ARemovalFollowsTheWritesOfItsFileHandedOverBeforeItAndAFetchSeesBoth) {
    const TempFolder folder;
    DiskStorage storage(folder.Path());
    std::map<std::string, std::optional<std::string>> last;
    {
        SaveWriter writer(storage);
        for (int turn = 0; turn < 400; ++turn) {
            // Seven names against a removal every third turn bring both to each name: name 0 is
            // written at turns 0 and 7 and removed at 14.
            const std::string name = fmt::format("cached/{}", turn % 7);
            std::optional<std::string> bytes;
            // No bytes stand for a removal, in what is handed over as well as in what is read
            // back.
            if (turn % 3 != 2) bytes = fmt::format("{}:{}", turn, std::string(turn * 37 % 3000, 'x'));
            writer.Hand(name, {{name, bytes}},
                        [](const std::optional<std::string>& error) { EXPECT_EQ(error, std::nullopt); });
            ASSERT_EQ(writer.Read(name), bytes);
            last[name] = bytes;
            if (turn % 20 == 0) writer.Update();
        }
        writer.Finish();
        // A fetch reads on the writer's thread and answers on the caller's.
        const std::thread::id caller = std::this_thread::get_id();
        std::map<std::string, std::optional<std::string>> fetched;
        // Some names end with a removal, such as cached/3 at turn 395 and cached/6 at 398. Their
        // fetch must answer with no bytes and no error.
        for (const auto& [name, bytes] : last) {
            writer.Fetch(name, [&, name](std::optional<std::string> bytes, const std::optional<std::string>& error) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                EXPECT_EQ(error, std::nullopt);
                fetched[name] = std::move(bytes);
            });
        }
        writer.Finish();
        EXPECT_EQ(fetched, last);
    }
    // Read again after the writer has gone, straight from the disk.
    for (const auto& [name, bytes] : last) EXPECT_EQ(storage.Read(name), bytes) << name;
}

TEST(SaveWriter, ReportsAFailureAtTheNextUpdateAndKeepsWriting) {
    const TempFolder folder;
    DiskStorage storage(folder.Path());
    SaveWriter writer(storage);
    std::optional<std::string> failure;
    const std::thread::id caller = std::this_thread::get_id();
    // The name leads out of the folder, so the storage refuses it. The refusal must reach this
    // callback on the caller's thread, and not end the writer's.
    writer.Hand("bad", {{"../outside", "1"}}, [&](const std::optional<std::string>& error) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        failure = error;
    });
    // A save needs no callback, and a failure under another key must not keep it from the disk.
    writer.Hand("good", {{"good", "2"}}, nullptr);
    writer.Finish();
    EXPECT_THAT(failure, testing::Optional(testing::HasSubstr("not a name inside the data directory")));
    EXPECT_EQ(storage.Read("good"), "2");
}

// Each save's caller learns when its state is on the disk, also when a newer one of the same key took its place. A
// wait that has a bound leaves the writer going.
TEST(SaveWriter, ASaveThatGivesWayAnswersWithTheOutcomeOfTheOneThatReplacedItFirst) {
    const TempFolder folder;
    HeldDisk disk(folder.Path(), std::chrono::minutes(1));
    SaveWriter writer(disk);
    std::vector<std::string> done;
    const auto note = [&done](std::string save) {
        return [&done, save](const std::optional<std::string>& error) {
            done.push_back(save + ":" + error.value_or("ok"));
        };
    };
    writer.Hand("a", {{"a", "1"}}, note("1"));
    while (disk.Writes() == 0) std::this_thread::yield();
    // The first is on its way, so these wait, and each gives way to the next.
    writer.Hand("a", {{"a", "2"}}, note("2"));
    // Has no callback, so it gives way without leaving an entry in `done`.
    writer.Hand("a", {{"a", "3"}}, nullptr);
    // The save that takes the place of 2 and 3 is one that fails, so 2 must report that failure
    // although its own bytes could have been written.
    writer.Hand("a", {{"../outside", "4"}}, note("4"));
    writer.Hand("b", {{"b", "5"}}, note("5"));

    const auto start = std::chrono::steady_clock::now();
    // The disk is still held, so the wait must end unfinished. Ten seconds leave room for a slow
    // machine, yet stay well below the minute given to the disk.
    EXPECT_FALSE(writer.Finish(std::chrono::milliseconds(100)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_THAT(done, testing::IsEmpty());

    disk.Hold(false);
    EXPECT_TRUE(writer.Finish(std::chrono::seconds(30)));
    const std::string refused = R"("../outside" is not a name inside the data directory)";
    // The replaced save answers before the one that replaced it, and both carry the same error.
    // Key b was handed over last and is not touched by the failure of a.
    EXPECT_THAT(done, testing::ElementsAre("1:ok", "2:" + refused, "4:" + refused, "5:ok"));
    // Still the first save: 2 and 3 gave way before they were written, and 4 was refused.
    EXPECT_EQ(disk.Read("a"), "1");
    EXPECT_EQ(disk.Read("b"), "5");
}

TEST(SaveWriter, AStoreReadsTheValuesThatAnotherHandedOverAndKnowsWhenTheyAreOnTheDisk) {
    const TempFolder folder;
    DiskStorage storage(folder.Path());
    SaveWriter writer(storage);
    {
        SecureSettings first(writer, "password", "salt");
        for (int coins = 1; coins <= 100; ++coins) {
            first.SetInt("coins", coins);
            first.Save();
            writer.Update();
            // The disk may lag behind but must not run ahead. The "0" in front lets stoi take an
            // empty string, which it would otherwise throw on, and changes no number: "042" is 42.
            EXPECT_LE(std::stoi("0" + first.GetSavedString("coins")), coins);
            // A second store on the same writer must see the new value even while it is still on
            // its way to the disk.
            EXPECT_EQ(SecureSettings(writer, "password", "salt").GetInt("coins"), coins);
        }
        writer.Finish();
        EXPECT_EQ(first.GetSavedString("coins"), "100");
    }
    // Goes past the writer to the storage, so it sees only what was really written.
    const SecureSettings fromDisk(storage, "password", "salt");
    EXPECT_EQ(fromDisk.GetInt("coins"), 100);
}

}  // namespace
}  // namespace engine
