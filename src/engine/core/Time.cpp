/*
 * Holds the clocks in one record per run and advances them only in BeginFrame, so the frame times
 * stay the same between two calls of it. The wall clock comes from the function given to
 * SetWallClock, or else is derived from the unscaled time.
 */
#include "engine/core/Time.h"

#include "engine/core/PerRun.h"

namespace engine::Time {

namespace {

struct Clocks {
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    // Double, because a float sum would after hours lose part of each small step.
    double Now = 0;
    double UnscaledNow = 0;
    int64_t Frame = 0;
    std::function<DateTime()> WallClock;
    TimeSpan LocalOffset;
};

}  // namespace

float Delta() {
    return PerRun<Clocks>().Delta;
}
double Now() {
    return PerRun<Clocks>().Now;
}
float UnscaledDelta() {
    return PerRun<Clocks>().UnscaledDelta;
}
double UnscaledNow() {
    return PerRun<Clocks>().UnscaledNow;
}
int64_t Frame() {
    return PerRun<Clocks>().Frame;
}
float Scale() {
    return PerRun<Clocks>().Scale;
}
void SetScale(float scale) {
    // A negative scale counts as zero, which stops Now but not UnscaledNow.
    PerRun<Clocks>().Scale = std::max(scale, 0.0f);
}

DateTime UtcNow() {
    const Clocks& clocks = PerRun<Clocks>();
    if (clocks.WallClock) return clocks.WallClock();
    return DateTime::From({2026, 1, 1, 12}) + TimeSpan::FromSeconds(clocks.UnscaledNow);
}

DateTime LocalNow() {
    return UtcNow() + PerRun<Clocks>().LocalOffset;
}

void SetWallClock(std::function<DateTime()> utcNow, TimeSpan localOffset) {
    PerRun<Clocks>().WallClock = std::move(utcNow);
    PerRun<Clocks>().LocalOffset = localOffset;
}

void BeginFrame(float realSeconds) {
    Clocks& clocks = PerRun<Clocks>();
    ++clocks.Frame;
    clocks.UnscaledDelta = realSeconds;
    // A frame of 0.02 s at scale 0.5 adds 0.01 to Now and 0.02 to UnscaledNow.
    clocks.Delta = realSeconds * clocks.Scale;
    clocks.UnscaledNow += clocks.UnscaledDelta;
    clocks.Now += clocks.Delta;
}

}  // namespace engine::Time
