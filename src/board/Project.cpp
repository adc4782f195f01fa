/*
 * Holds the board's tuning and the random seed of the level. The seed lives in per-run storage
 * rather than in the component, so it can be reached without an instance; each new component draws
 * a fresh one.
 */
#include "board/Project.h"

#include "engine/core/Random.h"

namespace pawlora {
namespace {

const RegisterComponent<Project> registerProject{"Project"};

// A type of its own, so that the seed has its own place in the per-run storage.
struct LevelSeed {
    int Value = 0;
};

}  // namespace

// Returned by reference, so that callers can write the seed as well as read it.
int& Project::randomSeed() {
    return PerRun<LevelSeed>().Value;
}

void Project::DrawRandomSeed() {
    randomSeed() = Random::Game().Range(9, 999);
}

void Project::Describe(Fields& fields) {
    fields("chip_start_velosity", chip_start_velosity);
    fields("chip_acceleration", chip_acceleration);
    fields("chip_max_velocity", chip_max_velocity);
    fields("explosion_multiplier", explosion_multiplier);
    fields("slot_offset", slot_offset);
    fields("swap_duration", swap_duration);
    fields("after_match_delay", after_match_delay);
    fields("swap_sensivity", swap_sensivity);
}

void Project::OnCreate() {
    ComponentAssistant::OnCreate();
    DrawRandomSeed();
}

}  // namespace pawlora
