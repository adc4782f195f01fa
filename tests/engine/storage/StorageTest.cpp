/*
 * Tests the storages and the settings kept in them, mostly by opening a store, letting it go and
 * opening another on the same storage. Settings live in a main file and a copy beside it, so that
 * damage to one can be made good from the other. MemoryStorage stands in for the disk where a test
 * wants to swap bytes, compare files or refuse a write. What cannot be read is moved to a name
 * ending in ".damaged", and the tests check those files and the logged lines too.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/storage/DiskStorage.h"
#include "engine/platform/storage/MemoryStorage.h"
#include "engine/storage/StoredSettings.h"
#include "support/ExpectedErrors.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(DiskStorage, HoldsItsDirectoryAloneAndKeepsItPrivate) {
    const TempFolder folder;
    const fs::path directory = folder.Path() / "data";
    {
        // The inner block ends this instance's hold on the directory. Without it the instance
        // opened below would be refused like the second one here.
        DiskStorage storage(directory);
        storage.Write("a/b", "1");
        EXPECT_THAT([&] { DiskStorage second(directory); },
                    testing::ThrowsMessage<StorageError>(HasSubstr("another instance")));
        // The path climbs two levels from "a" and so ends up outside the storage's directory.
        EXPECT_THROW(storage.Write("a/../../escape", "1"), StorageError);
    }
    EXPECT_EQ(DiskStorage(directory).List("a"), std::vector<std::string>{"a/b"});
    EXPECT_EQ(fs::status(directory).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(directory / "a/b").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(DiskStorage, AKillDuringAWriteLeavesTheOldBytesOrTheNew) {
    const TempFolder folder;
    // The versions differ in both letter and length, so a file that is cut short or mixed from the
    // two equals neither.
    const std::string versions[] = {std::string(1 << 20, 'a'), std::string(1 << 19, 'b')};
    DiskStorage storage(folder.Path());
    storage.Write("save", versions[0]);

    // Seventeen rounds, from 500 to 11700 microseconds, let the kill fall at different moments of
    // a write.
    for (int microseconds = 500; microseconds < 12'000; microseconds += 700) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child, where fork returned 0, enters this loop, and it never leaves it; the
        // parent goes straight on to the kill.
        for (int turn = 0; writer == 0; ++turn) storage.Write("save", versions[turn % 2]);
        usleep(microseconds);
        kill(writer, SIGKILL);
        // The child must be gone before the file is read, or it could still be writing.
        waitpid(writer, nullptr, 0);
        const std::optional<std::string> left = storage.Read("save");
        ASSERT_TRUE(left == versions[0] || left == versions[1]);
    }
}

TEST(Storage, AJournalStaysWithinTwiceItsLimit) {
    MemoryStorage storage;
    // A line takes 3 bytes with its line feed, so three lines make 9 and pass the limit of 8. They
    // move to "log.old" and replace what was there, and the next line begins a new "log". From 10
    // on, the groups end at 12, 15 and so on up to 27, which leaves 28 alone.
    for (int line = 10; line < 29; ++line) storage.AppendToJournal("log", std::to_string(line), 8);
    EXPECT_EQ(storage.Read("log.old"), "25\n26\n27\n");
    EXPECT_EQ(storage.Read("log"), "28\n");
}

TEST(StoredSettings, ValuesOutliveTheRunAndSecretsAreNotInTheClear) {
    MemoryStorage storage;
    StoredSettings(storage).SetFloat("volume", 0.4f);
    SecureSettings(storage, "password", "salt").SetString("token", "hunter2");

    EXPECT_EQ(StoredSettings(storage).GetFloat("volume"), 0.4f);
    // The stored 0.4 is not a whole number, so the default is returned.
    EXPECT_EQ(StoredSettings(storage).GetInt("volume", 7), 7);
    EXPECT_EQ(SecureSettings(storage, "password", "salt").GetString("token"), "hunter2");
    EXPECT_THAT(*storage.Read("secure.bin"), Not(HasSubstr("hunter2")));
}

TEST(StoredSettings, AFileThatCannotBeReadIsSetAsideAndNeverOverwritten) {
    const ExpectedErrors expected{"kept as secure.bin.damaged", "kept as secure.bin.damaged-2", "settings.json"};
    MemoryStorage storage;
    SecureSettings(storage, "password", "salt").SetInt("coins", 5);
    const std::optional<std::string> sealed = storage.Read("secure.bin");

    // Another salt gives another key, so neither file can be read. Both are set aside before the
    // value 6 is saved under the old names.
    SecureSettings(storage, "password", "pepper").SetInt("coins", 6);
    // The wrong password makes the new files unreadable too. As "secure.bin.damaged" is taken, the
    // main file goes to a name with "-2", and the first one keeps its bytes, as checked below.
    EXPECT_FALSE(SecureSettings(storage, "passwore", "pepper").HasKey("coins"));
    EXPECT_EQ(storage.Read("secure.bin.damaged"), sealed);
    EXPECT_EQ(storage.Read("secure.bin.copy.damaged"), sealed);

    // This text breaks off after a complete first member, but nothing is salvaged from it, and
    // there is no copy to fall back on.
    storage.Write("settings.json", R"({"a":"1","b")");
    EXPECT_FALSE(StoredSettings(storage).HasKey("a"));
    EXPECT_TRUE(storage.Exists("settings.json.damaged"));
}

// Every way of damaging one of the two files: each byte changed in turn, cut short at every length, or all garbage.
std::vector<std::string> DamagedForms(const std::string& bytes) {
    // For n bytes this gives 3n + 1 forms: two changed bits and one cut at each offset, and the
    // garbage. The cut at offset 0 is the empty file.
    std::vector<std::string> forms;
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        for (const unsigned char change : {0x01, 0x80}) {
            std::string changed = bytes;
            changed[offset] = static_cast<char>(changed[offset] ^ change);
            forms.push_back(std::move(changed));
        }
        forms.push_back(bytes.substr(0, offset));
    }
    std::string garbage(bytes.size(), '\0');
    for (std::size_t offset = 0; offset < garbage.size(); ++offset)
        garbage[offset] = static_cast<char>(offset * 37 + 11);
    forms.push_back(std::move(garbage));
    return forms;
}

template <class Store, class... Arguments>
void ExpectNoDamageToLoseAValue(const std::map<std::string, std::string>& values, std::string_view file,
                                Arguments... arguments) {
    MemoryStorage healthy;
    {
        // The store is gone at the end of the block, so both files are complete before they are
        // damaged.
        Store store(healthy, arguments...);
        for (const auto& [key, value] : values) store.SetString(key, value);
    }
    for (const std::string& damagedFile : {std::string(file), fmt::format("{}.copy", file)}) {
        const std::optional<std::string> bytes = healthy.Read(damagedFile);
        ASSERT_TRUE(bytes) << damagedFile;
        for (const std::string& damaged : DamagedForms(*bytes)) {
            // Each round starts from a fresh copy of the healthy storage, so only one of the two
            // files is ever damaged at a time.
            MemoryStorage storage = healthy;
            storage.Write(damagedFile, damaged);
            std::vector<std::string> lines;
            // The tap has to be in place before the store is made, because opening the store is
            // what reports the damage.
            const Log::Tap tap([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
            Store store(storage, arguments...);
            for (const auto& [key, value] : values) {
                ASSERT_EQ(store.GetString(key), value)
                    << damagedFile << " damaged as " << testing::PrintToString(damaged);
            }
            ASSERT_EQ(storage.Read(damagedFile + ".damaged"), damaged) << testing::PrintToString(damaged);
            // Exactly one line is allowed: the healthy file must raise no complaint.
            ASSERT_THAT(lines, ElementsAre(AllOf(HasSubstr("Cannot read " + damagedFile), HasSubstr("kept as"))));
        }
    }
}

TEST(StoredSettings, NoDamageToOneFileLosesAValue) {
    ExpectNoDamageToLoseAValue<SecureSettings>({{"LocalInfo", R"({"InstallationId":"5e0c"})"},
                                                {"User", R"({"user_id":"17"})"},
                                                {"Gamestate", R"({"UserID":"17","Coins":12})"}},
                                               "secure.bin", "password", "salt");
    // A key may have the name of the plain file's own checksum member.
    ExpectNoDamageToLoseAValue<StoredSettings>(
        {{"Music Volume", "0.4"}, {"Mute", "1"}, {"lastSession", "<s/>"}, {"#checksum", "a key like any other"}},
        "settings.json");
}

TEST(StoredSettings, FilesOfTheOlderFormAreReadAndWrittenAnew) {
    MemoryStorage storage;
    storage.Write("settings.json", "{\n  \"Music Volume\": \"0.4\",\n  \"Mute\": \"1\"\n}");
    // Both files are in a form without a copy beside them, and the plain one has no checksum
    // either.
    storage.Write("secure.bin", Cipher("password", "salt").Seal(R"({"User":"{\"user_id\":\"17\"}"})"));
    {
        const StoredSettings plain(storage);
        const SecureSettings secure(storage, "password", "salt");
        EXPECT_EQ(plain.GetFloat("Music Volume"), 0.4f);
        EXPECT_EQ(secure.GetString("User"), R"({"user_id":"17"})");
    }
    for (const char* file : {"settings.json", "secure.bin"}) {
        EXPECT_EQ(storage.Read(file), storage.Read(fmt::format("{}.copy", file))) << file;
    }
    EXPECT_THAT(*storage.Read("settings.json"), HasSubstr("\"#checksum\": "));

    // A save cut short after the file and before its copy: the file wins, and the copy catches up.
    const std::string older = *storage.Read("settings.json");
    StoredSettings(storage).SetBool("Mute", false);
    storage.Write("settings.json.copy", older);
    // The default is true, so false can only come from the file.
    EXPECT_FALSE(StoredSettings(storage).GetBool("Mute", true));
    EXPECT_EQ(storage.Read("settings.json.copy"), storage.Read("settings.json"));
}

TEST(StoredSettings, AFailedSaveIsLoggedAndMadeUpFor) {
    const ExpectedErrors expected{"not saved"};
    MemoryStorage storage;
    StoredSettings settings(storage);
    settings.SetInt("coins", 5);
    storage.IsFull = true;
    // A failed save is logged and does not throw. The change stays pending, so the next Save
    // writes it without another SetInt.
    settings.Save();
    storage.IsFull = false;
    settings.Save();
    EXPECT_EQ(StoredSettings(storage).GetInt("coins"), 5);
}

}  // namespace
}  // namespace engine
