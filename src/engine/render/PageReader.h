#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/platform/Bitmap.h"

namespace engine {

/// Decodes pictures on worker threads, for a screen that is about to open. Only pictures cross threads: the main
/// thread asks and takes, and the video is never touched here, as the renderers are not made for other threads.
/// So that memory stays within bounds, a worker waits while two finished pictures have not been taken.
class PageReader {
public:
    /// Runs on a worker, so it reads nothing that the main thread may change. It throws if it cannot decode.
    using Decode = std::function<Bitmap()>;

    struct Shared;
    struct Job;

    /// One picture on its way. Letting it go drops the picture, or its place in the queue.
    class Reading {
    public:
        Reading(std::shared_ptr<Shared> shared, std::shared_ptr<Job> job);
        Reading(Reading&&) = default;
        /// Lets go of the picture that it held, as the destructor does.
        Reading& operator=(Reading&& other) noexcept;
        ~Reading();

        /// Whether Take would answer at once.
        bool IsDone() const;
        /// Waits for the worker that decodes it, or decodes it here if none has begun. Empty if it failed.
        std::optional<Bitmap> Take();

    private:
        /// Gives the worker back a finished picture, or takes an unbegun one out of the queue.
        void Release();

        std::shared_ptr<Shared> _shared;
        std::shared_ptr<Job> _job;
    };

    explicit PageReader(int workers = 2);
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;
    /// Waits for the pictures that are being decoded, and drops the ones that are not begun.
    ~PageReader();

    enum class Turn {
        /// Behind the pictures asked for before.
        InTurn,
        /// Behind every picture asked for in turn, before or after, as what no screen waits for yet.
        AfterPictures,
    };
    Reading Ask(Decode decode, Turn turn = Turn::InTurn);

private:
    void Work();

    int _workerCount;
    std::shared_ptr<Shared> _shared;
    std::vector<std::jthread> _workers;
};

}  // namespace engine
