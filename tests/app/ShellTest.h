#pragma once

#include "app/scenes/InstallShell.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/storage/StoredSettings.h"
#include "support/WorldTest.h"

namespace pawlora {

struct ShellPorts {
    HeadlessPlatform platform;
    StoredSettings settings{*platform.Files};
};

/// A world with the shell in it and none of the game.
class ShellTest : protected ShellPorts, public WorldTest {
protected:
    ShellTest() {
        platform.Provide(world.ProjectScope());
        world.ProjectScope().BindInstance(settings);
        InstallShell(world.ProjectScope());
        world.ProjectScope().Start();
        InputSystem::Get();
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Service<SignalBus>().Fire(signal);
    }

    /// The next frame sees these, and no later one.
    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) platform.Controls.Post(event);
        platform.Controls.BeginFrame();
        RunFrames();
        platform.Controls.BeginFrame();
    }

    void Tap(Vec2 point) {
        Send({PointerEvent{PointerPhase::Down, 0, point}, PointerEvent{PointerPhase::Up, 0, point}});
    }
};

}  // namespace pawlora
