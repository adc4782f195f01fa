/*
 * Builds a world from layered resource folders and steps it in frames of fixed length, so that a
 * test depends on no clock.
 */
#include "support/WorldTest.h"

#include "engine/scene/Template.h"
#include "support/Folders.h"

WorldTest::WorldTest() : world({{SourceFolder() / "resources", BuildFolder() / "baked", resources.Path()}}) {}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(FrameSeconds);
}

void WorldTest::RunSeconds(float seconds) {
    // Rounded to whole frames, so 0.5 seconds run 30.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

engine::Node& WorldTest::Make(std::string_view xml) {
    // A fresh name for each call, Test1, Test2 and so on, so that no template overwrites another.
    const std::string name = "Test" + std::to_string(++_templates);
    resources.Write("Templates/" + name + ".xml", xml);
    return engine::TemplateRef(name).Instantiate(world.Root());
}
