#include "engine/render/PageReader.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace engine {

namespace {

/// Finished pictures that may wait for the main thread at one time.
constexpr int MostWaiting = 2;

}  // namespace

struct PageReader::Job {
    enum class Stage { Queued, Decoding, Done, Taken };

    Decode Work;
    Turn Place = Turn::InTurn;
    Stage At = Stage::Queued;
    std::optional<Bitmap> Picture;
};

struct PageReader::Shared {
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<std::shared_ptr<Job>> Queue;
    /// Jobs being decoded by a worker, or done and not taken yet, of each turn. Each turn has its own few: those after
    /// the pictures, small and taken every frame, do not hold up the pictures, nor do pictures that wait for their
    /// frame hold them up, as those of a window that shows once all its pages are on the video.
    int Busy[2] = {0, 0};
    bool Stopping = false;

    /// Under the lock.
    void Remove(const std::shared_ptr<Job>& job) { std::erase(Queue, job); }
    void Finish(Job& job) {
        job.At = Job::Stage::Taken;
        job.Picture.reset();
        --Busy[static_cast<int>(job.Place)];
        Changed.notify_all();
    }
    /// The first job, in the order asked, of a turn that has room for one more, or the end.
    std::deque<std::shared_ptr<Job>>::iterator NextToBegin() {
        return std::ranges::find_if(
            Queue, [&](const std::shared_ptr<Job>& job) { return Busy[static_cast<int>(job->Place)] < MostWaiting; });
    }
};

namespace {

std::optional<Bitmap> Run(const PageReader::Decode& decode) {
    try {
        return decode();
    } catch (...) {
        // The main thread reads the page again when it draws it, and that reports what is wrong.
        return std::nullopt;
    }
}

}  // namespace

PageReader::Reading::Reading(std::shared_ptr<Shared> shared, std::shared_ptr<Job> job)
    : _shared(std::move(shared)), _job(std::move(job)) {}

PageReader::Reading& PageReader::Reading::operator=(Reading&& other) noexcept {
    if (this == &other) return *this;
    Release();
    _shared = std::move(other._shared);
    _job = std::move(other._job);
    return *this;
}

PageReader::Reading::~Reading() {
    Release();
}

void PageReader::Reading::Release() {
    if (!_job) return;
    const std::scoped_lock lock(_shared->Lock);
    switch (_job->At) {
        case Job::Stage::Queued:
            _shared->Remove(_job);
            _job->At = Job::Stage::Taken;
            break;
        case Job::Stage::Done: _shared->Finish(*_job); break;
        case Job::Stage::Decoding:
            // The worker finds it abandoned when it is done.
            _job->Work = nullptr;
            break;
        case Job::Stage::Taken: break;
    }
    _job.reset();
}

bool PageReader::Reading::IsDone() const {
    const std::scoped_lock lock(_shared->Lock);
    return _job->At == Job::Stage::Done;
}

std::optional<Bitmap> PageReader::Reading::Take() {
    std::unique_lock lock(_shared->Lock);
    if (_job->At == Job::Stage::Queued) {
        _shared->Remove(_job);
        _job->At = Job::Stage::Taken;
        const Decode work = std::move(_job->Work);
        lock.unlock();
        return Run(work);
    }
    _shared->Changed.wait(lock, [&] { return _job->At != Job::Stage::Decoding; });
    if (_job->At != Job::Stage::Done) return std::nullopt;
    std::optional<Bitmap> picture = std::move(_job->Picture);
    _shared->Finish(*_job);
    return picture;
}

PageReader::PageReader(int workers) : _workerCount(workers), _shared(std::make_shared<Shared>()) {}

PageReader::~PageReader() {
    {
        const std::scoped_lock lock(_shared->Lock);
        _shared->Stopping = true;
        for (const auto& job : _shared->Queue) job->At = Job::Stage::Taken;
        _shared->Queue.clear();
    }
    _shared->Changed.notify_all();
    _workers.clear();
}

PageReader::Reading PageReader::Ask(Decode decode, Turn turn) {
    // The workers start with the first picture asked for, so that a run that reads nothing ahead has none.
    while (static_cast<int>(_workers.size()) < _workerCount) _workers.emplace_back([this] { Work(); });
    auto job = std::make_shared<Job>(Job{.Work = std::move(decode), .Place = turn});
    {
        const std::scoped_lock lock(_shared->Lock);
        std::deque<std::shared_ptr<Job>>& queue = _shared->Queue;
        const auto later =
            turn == Turn::InTurn ? std::ranges::find(queue, Turn::AfterPictures, &Job::Place) : queue.end();
        queue.insert(later, job);
    }
    _shared->Changed.notify_all();
    return {_shared, std::move(job)};
}

void PageReader::Work() {
    Shared& shared = *_shared;
    std::unique_lock lock(shared.Lock);
    while (true) {
        shared.Changed.wait(lock, [&] { return shared.Stopping || shared.NextToBegin() != shared.Queue.end(); });
        if (shared.Stopping) return;
        const auto next = shared.NextToBegin();
        const std::shared_ptr<Job> job = *next;
        shared.Queue.erase(next);
        job->At = Job::Stage::Decoding;
        ++shared.Busy[static_cast<int>(job->Place)];
        const Decode work = job->Work;
        lock.unlock();
        std::optional<Bitmap> picture = Run(work);
        lock.lock();
        job->At = Job::Stage::Done;
        job->Picture = std::move(picture);
        // Let go while it was being decoded.
        if (!job->Work) shared.Finish(*job);
        shared.Changed.notify_all();
    }
}

}  // namespace engine
