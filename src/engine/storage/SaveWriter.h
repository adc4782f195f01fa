#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Storage;

/// Puts saves on the disk away from the frame loop. The caller builds a save's bytes, so that it holds the state of
/// that moment, and hands them over; one thread writes the saves in the order they came, each file all or nothing. A
/// save that has not been started yet gives way to a newer one of the same key. Where the storage cannot be written
/// from another thread, as in memory, a save is written at once instead, on the caller's thread.
class SaveWriter {
public:
    struct File {
        std::string Name;
        /// Without bytes the file is removed, after whatever was handed over for it before.
        std::optional<std::string> Bytes;
    };
    /// Runs on the caller's thread once the save is on the disk, with nothing, or has failed, with why.
    using Done = std::function<void(const std::optional<std::string>& error)>;
    /// Runs on the caller's thread with a file's bytes, or nothing when there is no such file, or with why it could not
    /// be read.
    using Fetched = std::function<void(std::optional<std::string> bytes, const std::optional<std::string>& error)>;

    explicit SaveWriter(Storage& storage);
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    /// Finishes the saves that it holds.
    ~SaveWriter();

    /// Returns at once. The files are written in turn, so that a kill between them leaves the first new and the rest
    /// old. A save that gives way to a newer one answers with that one's outcome, before it.
    void Hand(std::string key, std::vector<File> files, Done done);
    /// The bytes of the save last handed over for the file, whether they are on the disk yet or not, and nothing when
    /// that save removes it; without one, the storage's.
    std::optional<std::string> Read(const std::string& name) const;
    /// What Read would give, read away from the frame loop: at once when the bytes are still on their way to the disk
    /// or the storage is in memory, else at an update soon after, in turn with the saves.
    void Fetch(std::string name, Fetched fetched);
    /// Runs the Done of each save that has ended since, and the Fetched of each read. Called once a frame.
    void Update();
    /// Waits until every save handed over has ended, then updates.
    void Finish();
    /// The same, but for no longer than `longest`. Answers whether everything has ended; what has not goes on, and
    /// answers at a later update.
    bool Finish(std::chrono::milliseconds longest);

    Storage& Files() const { return _storage; }

private:
    /// A save, or a read of the file named by its key.
    struct Save {
        std::string Key;
        std::vector<File> Files;
        /// Its own, after those of the saves that gave way to it.
        std::vector<Done> OnDone;
        Fetched OnFetched;
    };
    struct Ended {
        std::vector<Done> OnDone;
        std::optional<std::string> Error;
        Fetched OnFetched;
        std::optional<std::string> Bytes;
    };

    /// Reads or writes, and answers how it went; the caller moves the callbacks over.
    static Ended Carry(Storage& storage, const Save& save);
    std::optional<const File*> Pending(const std::string& name) const;
    bool IsIdle() const { return _waiting.empty() && !_writing; }
    void Work();

    Storage& _storage;
    mutable std::mutex _mutex;
    std::condition_variable _hasWork;
    std::condition_variable _isIdle;
    std::deque<Save> _waiting;
    /// The save on its way to the disk. Only the writer changes its files, and only while it holds the lock.
    std::optional<Save> _writing;
    std::vector<Ended> _ended;
    bool _isStopping = false;
    std::thread _thread;
};

}  // namespace engine
