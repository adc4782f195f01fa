/*
 * Serves one frame's events from a buffer that stays fixed until BeginFrame swaps in those posted
 * since the last swap.
 */
#include "engine/platform/Input.h"

namespace engine {

bool Input::WasPressed(Key key) const {
    return std::ranges::any_of(_current, [key](const InputEvent& event) {
        const auto* press = std::get_if<KeyEvent>(&event);
        return press && press->Pressed == key;
    });
}

void Input::BeginFrame() {
    _current.swap(_queued);
    _queued.clear();
}

}  // namespace engine
