/*
 * Sets the node's scale once, at creation, from the screen's shape.
 */
#include "app/windows/WindowScaler.h"

#include "engine/scene/World.h"

namespace pawlora {

static const RegisterComponent<WindowScaler> registerWindowScaler{"WindowScaler"};

void WindowScaler::OnCreate() {
    constexpr float ReferenceRatio = 9.0f / 16;
    const Vec2 screen = World::Current().ScreenSize();
    const float ratio = screen.x / screen.y;
    // A 1080 by 2400 screen gives 0.45 / 0.5625 = 0.8.
    if (ratio < ReferenceRatio) GetNode().SetScale(ratio / ReferenceRatio);
}

}  // namespace pawlora
