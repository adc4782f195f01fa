#pragma once

#include <functional>

#include "Files.h"

namespace bake {

/// One piece of work. Its result is cached under a digest of `ingredients`, which must hold all that it depends on.
struct Job {
    std::string name;
    std::string ingredients;
    /// Writes files below `out`, laid out as in the baked folder. The files named index.txt of all jobs are joined.
    std::function<void(const Path& out, const Path& scratch)> bake;
};

/// Runs jobs in parallel through a cache that all presets and checkouts share, and keeps a baked folder up to date.
class Oven {
public:
    explicit Oven(Path cache) : _cache(std::move(cache)) {}

    /// Throws with the messages of all jobs that failed, leaving `baked` as it was.
    void Bake(const std::vector<Job>& jobs, const Path& baked) const;

private:
    Path ResultOf(const Job& job) const;
    void BakeMissing(const std::vector<Job>& jobs) const;
    void BakeOne(const Job& job) const;
    void Publish(const std::vector<Job>& jobs, const Path& baked) const;
    void ForgetUnused() const;

    Path _cache;
};

}  // namespace bake
