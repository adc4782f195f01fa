#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/DateTime.h"

/// The clocks of the running game. Main thread only.
namespace engine::Time {

/// Seconds of game time in this frame, and since the start.
float Delta();
double Now();
/// The same without the time scale.
float UnscaledDelta();
double UnscaledNow();
int64_t Frame();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

DateTime UtcNow();
DateTime LocalNow();

/// For the host. Until it sets one, the wall clock starts at noon on a fixed day in UTC and follows the frames.
void SetWallClock(std::function<DateTime()> utcNow, TimeSpan localOffset);
void BeginFrame(float realSeconds);

}  // namespace engine::Time
