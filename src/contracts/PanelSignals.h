#pragma once

namespace pawlora {

enum class PanelType { Background, GameplayUi, TargetReached, Goals, Tutorial, PetSelection, PowerUps };

/// How the canvas that a panel is put under follows the shape of the screen.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

struct ShowPanelSignal {
    PanelType Type{};
    bool Immediate = false;
    ScreenMatchMode ScaleMode = ScreenMatchMode::MatchWidthOrHeight;
};

struct HidePanelSignal {
    PanelType Type{};
    bool Immediate = false;
};

struct FreezePanelSignal {
    PanelType Type{};
    bool Freeze = false;
};

/// The result screen asks the level's background to make way for it, and to come back.
struct GameplayBackgroundResultAnimateIn {};
struct GameplayBackgroundResultAnimateOut {};

}  // namespace pawlora
