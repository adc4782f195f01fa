/*
 * Turns SDL's events into the game's pointer, wheel, text and key events and posts them. Positions
 * pass through ToCanvas, the mouse being pointer 0 and fingers counting from 1. Between events
 * only the mouse leaves state behind: its last position, which wheel and cancel events reuse, and
 * whether the left button is held.
 */
#include "engine/platform/sdl/SdlInput.h"

#include "engine/platform/sdl/SdlVideo.h"

namespace engine {

namespace {

struct KeyBinding {
    SDL_Keycode Code;
    Key Meaning;
    // Whether the repeats that SDL sends while the key is held down are posted too.
    bool Repeats = false;
};

constexpr KeyBinding KeyBindings[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_F1, Key::Console},
    {SDLK_BACKQUOTE, Key::Console},
    {SDLK_LEFT, Key::Left, true},
    {SDLK_RIGHT, Key::Right, true},
    {SDLK_BACKSPACE, Key::Backspace, true},
    {SDLK_DELETE, Key::Delete, true},
};

}  // namespace

void SdlInput::Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return TakeMouse(event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up,
                             event.button.which, event.button.x, event.button.y);
        case SDL_MOUSEMOTION: return TakeMouse(PointerPhase::Move, event.motion.which, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return Post(WheelEvent{_mousePosition, {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return TakeFinger(PointerPhase::Down, event.tfinger);
        case SDL_FINGERMOTION: return TakeFinger(PointerPhase::Move, event.tfinger);
        case SDL_FINGERUP: return TakeFinger(PointerPhase::Up, event.tfinger);
        case SDL_KEYDOWN: return TakeKey(event.key);
        case SDL_TEXTINPUT: return Post(TextEvent{event.text.text});
        case SDL_WINDOWEVENT:
            // The release may go to another window, so the press ends here. Clearing the flag in
            // the same step keeps a second loss of focus, or a late release, from posting anything
            // more.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && std::exchange(_mouseDown, false)) {
                Post(PointerEvent{PointerPhase::Cancel, 0, _mousePosition});
            }
    }
}

void SdlInput::TakeMouse(PointerPhase phase, Uint32 mouse, int x, int y) {
    // SDL also makes mouse events out of touches; TakeFinger posts those touches already.
    if (mouse == SDL_TOUCH_MOUSEID) return;
    _mousePosition = ToCanvas({x, y});
    // Hovering only updates the position, and a release without a press before it, as after a
    // cancel, goes no further.
    if (phase != PointerPhase::Down && !_mouseDown) return;
    _mouseDown = phase != PointerPhase::Up;
    Post(PointerEvent{phase, 0, _mousePosition});
}

void SdlInput::TakeFinger(PointerPhase phase, const SDL_TouchFingerEvent& finger) {
    // A trackpad reports fingers as well, but they are not on the screen, so their positions would
    // mean nothing here.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const PixelSize window = _video.SizeInPoints();
    // The low 24 bits fit an int, and adding one keeps clear of the mouse's 0: finger 0 becomes 1.
    const int id = 1 + static_cast<int>(finger.fingerId & 0xFFFFFF);
    // SDL gives a finger's place as a fraction of the window: 0.5 across a window 540 points wide
    // is 270.
    Post(PointerEvent{phase, id, ToCanvas({finger.x * window.Width, finger.y * window.Height})});
}

void SdlInput::TakeKey(const SDL_KeyboardEvent& key) {
    for (const KeyBinding& binding : KeyBindings) {
        if (binding.Code == key.keysym.sym && (binding.Repeats || !key.repeat)) Post(KeyEvent{binding.Meaning});
    }
}

Vec2 SdlInput::ToCanvas(Vec2 points) const {
    // The viewport is built afresh from the current window size, so a resize counts from the next
    // event on.
    return Viewport(_video.SizeInPoints()).ToCanvas(points);
}

void SdlInput::ShowKeyboard(bool shown) {
    // With a real keyboard text input simply stays on.
    if (SDL_HasScreenKeyboardSupport()) shown ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace engine
