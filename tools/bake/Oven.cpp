/*
 * Runs jobs through a cache whose entries are named after a hash of what went into them, then
 * brings the baked folder in line with the results. The order in Bake matters: Publish needs each
 * job's entry to exist, and it renews the date by which ForgetUnused then decides what to delete.
 */
#include "Oven.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr auto ShelfLife = std::chrono::days(14);

/// Readers of `file` see the old bytes or the new, and its date changes only when its bytes do.
void Update(const Path& file, const std::string& bytes) {
    if (fs::exists(file) && ReadFile(file) == bytes) return;
    // The draft lies beside the file, so the rename stays within one file system and replaces the
    // target in one step.
    const Path draft = Path(file) += ".new";
    WriteFile(draft, bytes);
    fs::rename(draft, file);
}

}  // namespace

void Oven::Bake(const std::vector<Job>& jobs, const Path& baked) const {
    fs::create_directories(_cache);
    BakeMissing(jobs);
    Publish(jobs, baked);
    ForgetUnused();
}

Path Oven::ResultOf(const Job& job) const {
    // With the version in the key, results of another baker version are not picked up.
    return _cache / fmt::format("{:016x}", std::hash<std::string>{}(BAKER_VERSION + job.name + job.ingredients));
}

void Oven::BakeMissing(const std::vector<Job>& jobs) const {
    std::atomic<size_t> next = 0;
    std::mutex errorsLock;
    std::string errors;
    const auto work = [&] {
        // Each worker draws the next index from the shared counter, so no job is taken twice. With
        // 3 jobs and 8 workers, five draw an index past the end and stop.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                if (!fs::exists(ResultOf(jobs[i]))) BakeOne(jobs[i]);
            } catch (const std::exception& error) {
                // A failed job does not stop the others; their messages are gathered and thrown
                // together.
                const std::lock_guard lock(errorsLock);
                errors += fmt::format("{}{}: {}", errors.empty() ? "" : "\n", jobs[i].name, error.what());
            }
        }
    };
    // hardware_concurrency may return 0, and one worker is needed even then.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a jthread joins it, so after this `errors` can be read without the lock.
    workers.clear();
    if (!errors.empty()) throw std::runtime_error(errors);
}

void Oven::BakeOne(const Job& job) const {
    const Path result = ResultOf(job);
    // The process id keeps bakers in different processes out of each other's scratch folders.
    const Path scratch = Path(result) += fmt::format(".{}", getpid());
    fs::create_directories(scratch / "out");
    job.bake(scratch / "out", scratch);
    std::error_code error;
    // The entry appears complete in one step, which is why BakeMissing need only test that it
    // exists.
    fs::rename(scratch / "out", result, error);
    // Another baker may have finished the same job first.
    if (error && !fs::exists(result)) throw fs::filesystem_error("cannot fill the cache", result, error);
    fs::remove_all(scratch);
}

void Oven::Publish(const std::vector<Job>& jobs, const Path& baked) const {
    // Several jobs contribute to one index, so these two are joined in job order instead of
    // copied. Listing them up front gets them written even when no job adds a line.
    std::map<Path, std::string> indexes{{baked / "Atlas/index.txt", ""}, {baked / "Sound/index.txt", ""}};
    std::set<Path> published;
    for (const Job& job : jobs) {
        const Path result = ResultOf(job);
        fs::last_write_time(result, fs::file_time_type::clock::now());
        for (const Path& file : FilesBelow(result)) {
            const Path target = baked / file.lexically_relative(result);
            if (indexes.contains(target)) {
                indexes[target] += ReadFile(file);
            } else {
                Update(target, ReadFile(file));
                published.insert(target);
            }
        }
    }
    // Written after the files they mention, and before the files no job produced any more are
    // removed.
    for (const auto& [file, text] : indexes) Update(file, text);
    for (const char* folder : {"Atlas", "Icon", "Sound"}) {
        for (const Path& file : FilesBelow(baked / folder)) {
            if (!published.contains(file) && !indexes.contains(file)) fs::remove(file);
        }
    }
}

void Oven::ForgetUnused() const {
    const auto limit = fs::file_time_type::clock::now() - ShelfLife;
    for (const auto& entry : fs::directory_iterator(_cache)) {
        // Error codes instead of exceptions, since another baker may delete the same entry at the
        // same time.
        std::error_code goneMeanwhile;
        const auto used = entry.last_write_time(goneMeanwhile);
        if (!goneMeanwhile && used < limit) fs::remove_all(entry, goneMeanwhile);
    }
}

}  // namespace bake
