/*
 * Turns touches into input events and runs the world a frame for each, so that a test can check
 * the outcome as soon as a call returns.
 */
#pragma once

#include "engine/input/InputSystem.h"
#include "engine/platform/Input.h"
#include "support/WorldTest.h"

namespace engine {

/// A world that takes touches, given in world positions.
class UiTest : public WorldTest {
protected:
    UiTest() {
        // Bound before the input system is first asked for, so that it works on this input.
        world.ProjectScope().BindInstance(input);
        InputSystem::Get();
    }

    void Send(InputEvent event) {
        input.Post(std::move(event));
        input.BeginFrame();
        RunFrames();
        // Starting another frame here keeps the event from being seen again by frames run later.
        input.BeginFrame();
    }
    void Touch(PointerPhase phase, Vec2 point, int finger = 0) { Send(PointerEvent{phase, finger, point}); }
    void Tap(Vec2 point) {
        Touch(PointerPhase::Down, point);
        Touch(PointerPhase::Up, point);
    }
    /// Leaves the finger down.
    void Pull(Vec2 from, Vec2 to, int frames = 10) {
        Touch(PointerPhase::Down, from);
        // Counting from 1 makes the last move land exactly on the end point.
        for (int frame = 1; frame <= frames; ++frame) Touch(PointerPhase::Move, Lerp(from, to, 1.0f * frame / frames));
    }
    void Flick(Vec2 from, Vec2 to) {
        Pull(from, to, 5);
        Touch(PointerPhase::Up, to);
    }
    /// Comes to a halt before it lets go.
    void Drag(Vec2 from, Vec2 to) {
        Pull(from, to);
        RunSeconds(1);
        Touch(PointerPhase::Up, to);
    }

    template <class T>
    T& Part(std::string_view name) {
        // The node must exist and carry a T, as neither is checked.
        return *world.Root().Find(name)->Get<T>();
    }

    Input input;
};

}  // namespace engine
