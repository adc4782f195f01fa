/*
 * Queues saves and reads for one writer thread and brings the outcomes back to the caller's
 * thread. Hand and Fetch put work in `_waiting`, Work moves it through `_writing` to `_ended`, and
 * Update takes it from there and runs the callbacks. One mutex guards all three, and is released
 * while the storage works and while callbacks run. Without a thread, Hand and Fetch do the work
 * and answer before they return.
 */
#include "engine/storage/SaveWriter.h"

#include <algorithm>
#include <ranges>

#include "engine/platform/storage/Storage.h"

namespace engine {

SaveWriter::SaveWriter(Storage& storage) : _storage(storage) {
    if (storage.TakesWritesFromAnotherThread()) _thread = std::thread(&SaveWriter::Work, this);
}

SaveWriter::~SaveWriter() {
    Finish();
    if (!_thread.joinable()) return;
    {
        const std::scoped_lock lock(_mutex);
        // Set under the lock, so that the writer cannot check it and fall asleep just before the
        // notify.
        _isStopping = true;
    }
    _hasWork.notify_one();
    _thread.join();
}

void SaveWriter::Hand(std::string key, std::vector<File> files, Done done) {
    if (!_thread.joinable()) {
        const std::optional<std::string> error = Carry(_storage, {.Files = std::move(files)}).Error;
        if (done) done(error);
        return;
    }
    {
        const std::scoped_lock lock(_mutex);
        auto waiting =
            std::ranges::find_if(_waiting, [&key](const Save& save) { return save.Key == key && !save.OnFetched; });
        Save& save = waiting == _waiting.end() ? _waiting.emplace_back(Save{.Key = std::move(key)}) : *waiting;
        // The newer list replaces the older one whole, in its old place in the queue, so each save
        // of a key must name all the files that matter.
        save.Files = std::move(files);
        if (done) save.OnDone.push_back(std::move(done));
    }
    _hasWork.notify_one();
}

// The saves that wait are looked at newest first, then the one being written.
std::optional<const SaveWriter::File*> SaveWriter::Pending(const std::string& name) const {
    // The pointer leads into the queue and holds only under the lock; a file without bytes is a
    // pending removal, not a miss.
    for (const Save& save : _waiting | std::views::reverse) {
        for (const File& file : save.Files) {
            if (file.Name == name) return &file;
        }
    }
    if (_writing) {
        for (const File& file : _writing->Files) {
            if (file.Name == name) return &file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> SaveWriter::Read(const std::string& name) const {
    {
        const std::scoped_lock lock(_mutex);
        if (const std::optional<const File*> file = Pending(name)) return (*file)->Bytes;
    }
    // Only the caller's thread hands saves over, so none of this file can start until this read is done.
    return _storage.Read(name);
}

void SaveWriter::Fetch(std::string name, Fetched fetched) {
    if (_thread.joinable()) {
        std::unique_lock lock(_mutex);
        if (const std::optional<const File*> file = Pending(name)) {
            std::optional<std::string> bytes = (*file)->Bytes;
            lock.unlock();
            return fetched(std::move(bytes), std::nullopt);
        }
        _waiting.push_back({.Key = std::move(name), .OnFetched = std::move(fetched)});
        lock.unlock();
        _hasWork.notify_one();
        return;
    }
    // The callback is copied, since Carry reads only for an entry that has one and it is still
    // called afterwards.
    Ended ended = Carry(_storage, {.Key = std::move(name), .OnFetched = fetched});
    fetched(std::move(ended.Bytes), ended.Error);
}

void SaveWriter::Update() {
    std::vector<Ended> ended;
    {
        const std::scoped_lock lock(_mutex);
        ended.swap(_ended);
    }
    for (Ended& save : ended) {
        if (save.OnFetched) {
            save.OnFetched(std::move(save.Bytes), save.Error);
        } else {
            for (const Done& done : save.OnDone) done(save.Error);
        }
    }
}

void SaveWriter::Finish() {
    if (_thread.joinable()) {
        std::unique_lock lock(_mutex);
        _isIdle.wait(lock, [this] { return IsIdle(); });
    }
    Update();
}

bool SaveWriter::Finish(std::chrono::milliseconds longest) {
    bool isIdle = true;
    if (_thread.joinable()) {
        std::unique_lock lock(_mutex);
        isIdle = _isIdle.wait_for(lock, longest, [this] { return IsIdle(); });
    }
    Update();
    return isIdle;
}

// Exceptions become a message here, as one that left Work would end the program. The first failure
// skips the files after it.
SaveWriter::Ended SaveWriter::Carry(Storage& storage, const Save& save) {
    Ended ended;
    try {
        if (save.OnFetched) ended.Bytes = storage.Read(save.Key);
        for (const File& file : save.Files) {
            if (file.Bytes) {
                storage.Write(file.Name, *file.Bytes);
            } else {
                storage.Remove(file.Name);
            }
        }
    } catch (const std::exception& error) {
        ended.Error = error.what();
    }
    return ended;
}

void SaveWriter::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _hasWork.wait(lock, [this] { return _isStopping || !_waiting.empty(); });
        // Stopping counts only once the queue is empty, so saves handed over by the last callbacks
        // are still written.
        if (_waiting.empty()) return;
        _writing = std::move(_waiting.front());
        _waiting.pop_front();
        lock.unlock();
        // The lock is open during the slow part, and Pending still finds the save in `_writing`.
        Ended ended = Carry(_storage, *_writing);
        lock.lock();
        ended.OnDone = std::move(_writing->OnDone);
        ended.OnFetched = std::move(_writing->OnFetched);
        _ended.push_back(std::move(ended));
        _writing.reset();
        if (_waiting.empty()) _isIdle.notify_all();
    }
}

}  // namespace engine
