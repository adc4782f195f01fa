#pragma once

#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel };

/// A finger, or the mouse with its left button down. Moves are reported only between Down and Up or Cancel.
struct PointerEvent {
    PointerPhase Phase = PointerPhase::Down;
    int Id = 0;       ///< The same from Down to Up. The mouse is 0.
    Vec2 Position{};  ///< In canvas units.
};

struct WheelEvent {
    Vec2 Position{};  ///< In canvas units.
    Vec2 Notches{};   ///< Positive to the right and away from the player.
};

/// Back is Escape on a keyboard; Console is F1 or the backquote key.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Tab, Console };

/// A key went down. Only the editing keys repeat while held.
struct KeyEvent {
    Key Pressed = Key::Back;
};

struct TextEvent {
    std::string Text;  ///< UTF-8.
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

/// What the player did, frame by frame.
class Input {
public:
    virtual ~Input() = default;

    /// This frame's events, oldest first.
    std::span<const InputEvent> Events() const { return _current; }
    bool WasPressed(Key key) const;

    /// Asks for the on-screen keyboard or input method, where there is one. Text events arrive either way.
    virtual void ShowKeyboard(bool /*shown*/) {}

    /// Queues an event for the next frame.
    void Post(InputEvent event) { _queued.push_back(std::move(event)); }
    void BeginFrame();

private:
    std::vector<InputEvent> _current;
    std::vector<InputEvent> _queued;
};

}  // namespace engine
