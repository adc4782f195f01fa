#pragma once

#include "engine/platform/Viewport.h"
#include "support/TempFolder.h"
#include "window/Process.h"

/// An X server of the test's own, and the player's hand on the game's window there. Points are in window pixels.
class Desktop {
public:
    Desktop();
    ~Desktop();

    /// For a program's environment.
    std::string DisplayVariable() const { return "DISPLAY=" + _name; }

    /// Whether the game's window is up, with a picture in it: a patch of many colours, not a blank or a flat fill.
    bool ShowsGame();
    void Click(engine::Vec2 point) { Drag(point, point); }
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Resize(engine::PixelSize size);
    void MinimiseAndRestore();
    /// As the button in a title bar does.
    void CloseWindow();

private:
    /// Runs an xdotool script, in which %1 is the game's window. Empty when it fails.
    std::string Xdotool(std::string_view script);
    unsigned long WindowId();

    TempFolder _folder;
    Process _server;
    std::string _name;
};
