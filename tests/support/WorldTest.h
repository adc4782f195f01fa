#pragma once

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "support/ExpectedErrors.h"
#include "support/TempFolder.h"

/// An empty world with the game's resources, and with no platform and no game wired into it.
class WorldTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    WorldTest();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Instantiates a template, given as text, under the root.
    engine::Node& Make(std::string_view xml);

    /// Laid over the game's resources.
    TempFolder resources;
    engine::World world;

private:
    int _templates = 0;
};
