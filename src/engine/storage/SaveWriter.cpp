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
        _isStopping = true;
    }
    _hasWork.notify_one();
    _thread.join();
}

void SaveWriter::Hand(std::string key, std::vector<File> files, Done done) {
    if (!_thread.joinable()) {
        const std::optional<std::string> error = Write(_storage, files);
        if (done) done(error);
        return;
    }
    {
        const std::scoped_lock lock(_mutex);
        auto waiting = std::ranges::find(_waiting, key, &Save::Key);
        if (waiting == _waiting.end()) {
            _waiting.push_back({std::move(key), std::move(files), std::move(done)});
        } else {
            waiting->Files = std::move(files);
            waiting->OnDone = std::move(done);
        }
    }
    _hasWork.notify_one();
}

std::optional<std::string> SaveWriter::Read(const std::string& name) const {
    {
        const std::scoped_lock lock(_mutex);
        for (const Save& save : _waiting | std::views::reverse) {
            for (const File& file : save.Files) {
                if (file.Name == name) return file.Bytes;
            }
        }
        if (_writing) {
            for (const File& file : _writing->Files) {
                if (file.Name == name) return file.Bytes;
            }
        }
    }
    // Only the caller's thread hands saves over, so none of this file can start until this read is done.
    return _storage.Read(name);
}

void SaveWriter::Update() {
    std::vector<Ended> ended;
    {
        const std::scoped_lock lock(_mutex);
        ended.swap(_ended);
    }
    for (Ended& save : ended) {
        if (save.OnDone) save.OnDone(save.Error);
    }
}

void SaveWriter::Finish() {
    if (_thread.joinable()) {
        std::unique_lock lock(_mutex);
        _isIdle.wait(lock, [this] { return _waiting.empty() && !_writing; });
    }
    Update();
}

std::optional<std::string> SaveWriter::Write(Storage& storage, const std::vector<File>& files) {
    try {
        for (const File& file : files) {
            if (file.Bytes) {
                storage.Write(file.Name, *file.Bytes);
            } else {
                storage.Remove(file.Name);
            }
        }
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}

void SaveWriter::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _hasWork.wait(lock, [this] { return _isStopping || !_waiting.empty(); });
        if (_waiting.empty()) return;
        _writing = std::move(_waiting.front());
        _waiting.pop_front();
        lock.unlock();
        std::optional<std::string> error = Write(_storage, _writing->Files);
        lock.lock();
        _ended.push_back({std::move(_writing->OnDone), std::move(error)});
        _writing.reset();
        if (_waiting.empty()) _isIdle.notify_all();
    }
}

}  // namespace engine
