/*
 * Declares the input port that is fed SDL events one at a time and remembers the mouse between
 * them.
 */
#pragma once

#include <SDL.h>

#include "engine/platform/Input.h"

namespace engine {

class SdlVideo;

class SdlInput final : public Input {
public:
    explicit SdlInput(const SdlVideo& video) : _video(video) {}

    /// Posts the event if it is one of the player's.
    void Take(const SDL_Event& event);
    void ShowKeyboard(bool shown) override;

private:
    void TakeMouse(PointerPhase phase, Uint32 mouse, int x, int y);
    void TakeFinger(PointerPhase phase, const SDL_TouchFingerEvent& finger);
    void TakeKey(const SDL_KeyboardEvent& key);
    Vec2 ToCanvas(Vec2 points) const;

    // Asked for the window's size at each conversion, so it must outlive this object.
    const SdlVideo& _video;
    bool _mouseDown = false;
    // In canvas coordinates, not window points.
    Vec2 _mousePosition{0};
};

}  // namespace engine
