#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/storage/DiskStorage.h"
#include "engine/platform/storage/MemoryStorage.h"
#include "engine/storage/StoredSettings.h"
#include "support/ExpectedErrors.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(DiskStorage, HoldsItsDirectoryAloneAndKeepsItPrivate) {
    const TempFolder folder;
    const fs::path directory = folder.Path() / "data";
    {
        DiskStorage storage(directory);
        storage.Write("a/b", "1");
        EXPECT_THAT([&] { DiskStorage second(directory); },
                    testing::ThrowsMessage<StorageError>(HasSubstr("another instance")));
        EXPECT_THROW(storage.Write("a/../../escape", "1"), StorageError);
    }
    EXPECT_EQ(DiskStorage(directory).List("a"), std::vector<std::string>{"a/b"});
    EXPECT_EQ(fs::status(directory).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(directory / "a/b").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(DiskStorage, AKillDuringAWriteLeavesTheOldBytesOrTheNew) {
    const TempFolder folder;
    const std::string versions[] = {std::string(1 << 20, 'a'), std::string(1 << 19, 'b')};
    DiskStorage storage(folder.Path());
    storage.Write("save", versions[0]);

    for (int microseconds = 500; microseconds < 12'000; microseconds += 700) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (int turn = 0; writer == 0; ++turn) storage.Write("save", versions[turn % 2]);
        usleep(microseconds);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::optional<std::string> left = storage.Read("save");
        ASSERT_TRUE(left == versions[0] || left == versions[1]);
    }
}

TEST(Storage, AJournalStaysWithinTwiceItsLimit) {
    MemoryStorage storage;
    for (int line = 10; line < 29; ++line) storage.AppendToJournal("log", std::to_string(line), 8);
    EXPECT_EQ(storage.Read("log.old"), "25\n26\n27\n");
    EXPECT_EQ(storage.Read("log"), "28\n");
}

TEST(StoredSettings, ValuesOutliveTheRunAndSecretsAreNotInTheClear) {
    MemoryStorage storage;
    StoredSettings(storage).SetFloat("volume", 0.4f);
    SecureSettings(storage, "password", "salt").SetString("token", "hunter2");

    EXPECT_EQ(StoredSettings(storage).GetFloat("volume"), 0.4f);
    EXPECT_EQ(StoredSettings(storage).GetInt("volume", 7), 7);
    EXPECT_EQ(SecureSettings(storage, "password", "salt").GetString("token"), "hunter2");
    EXPECT_THAT(*storage.Read("secure.bin"), Not(HasSubstr("hunter2")));
}

TEST(StoredSettings, AFileThatCannotBeReadIsSetAsideAndNeverOverwritten) {
    const ExpectedErrors expected{"kept as secure.bin.damaged", "kept as secure.bin.damaged-2", "settings.json"};
    MemoryStorage storage;
    SecureSettings(storage, "password", "salt").SetInt("coins", 5);
    const std::optional<std::string> sealed = storage.Read("secure.bin");

    SecureSettings(storage, "password", "pepper").SetInt("coins", 6);
    EXPECT_FALSE(SecureSettings(storage, "passwore", "pepper").HasKey("coins"));
    EXPECT_EQ(storage.Read("secure.bin.damaged"), sealed);

    storage.Write("settings.json", R"({"a":"1","b")");
    EXPECT_FALSE(StoredSettings(storage).HasKey("a"));
    EXPECT_TRUE(storage.Exists("settings.json.damaged"));
}

TEST(StoredSettings, AFailedSaveIsLoggedAndMadeUpFor) {
    const ExpectedErrors expected{"not saved"};
    MemoryStorage storage;
    StoredSettings settings(storage);
    settings.SetInt("coins", 5);
    storage.IsFull = true;
    settings.Save();
    storage.IsFull = false;
    settings.Save();
    EXPECT_EQ(StoredSettings(storage).GetInt("coins"), 5);
}

}  // namespace
}  // namespace engine
