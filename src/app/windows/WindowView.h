#pragma once

#include "app/audio/SoundCatalogue.h"
#include "contracts/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {
class PageHolding;
}

namespace pawlora {

enum class WindowAnimationType {
    NONE,
    MOVE_FROM_LEFT,
    MOVE_FROM_RIGHT,
    MOVE_FROM_UP,
    MOVE_FROM_DOWN,
    MOVE_TO_LEFT,
    MOVE_TO_RIGHT,
    MOVE_TO_UP,
    MOVE_TO_DOWN,
    SCALE_UP,
    SCALE_DOWN,
    FADE,
};

enum class BackButtonHandlingType {
    Default,           ///< The window closes.
    Block,             ///< Nothing happens.
    PropagateFurther,  ///< The scene gets the key.
};

/// The base of all windows, on the window's root node. Overrides of `Describe`, `Start` and `OnDestroy` call these too.
class WindowView : public Component, public IDisposable {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;

    /// Each time the window becomes the one on show, just before it animates in.
    virtual void RefreshUi() {}
    /// Played after the standard show animation and before the standard hide animation. An empty tween is none.
    virtual Tween CustomShowAnimation() { return {}; }
    virtual Tween CustomHideAnimation() { return {}; }
    virtual BackButtonHandlingType GetBackButtonActionType() { return BackButtonHandlingType::Default; }
    /// These two run, in this order, when the window on show has been closed and hidden.
    virtual void OnClosed() {}
    void Dispose() override {}

    WindowAnimationType ShowType() const { return _showType; }
    WindowAnimationType HideType() const { return _hideType; }
    bool WithOverlay() const { return _withOverlay; }
    /// The overlay takes the touches but stays clear.
    bool InvisibleOverlay() const { return _invisibleOverlay; }
    const std::string& ShowSound() const { return _showSound; }
    /// Played when another window covers this one, not when it closes.
    const std::string& HideSound() const { return _hideSound; }

    /// Names the sprites and templates that its code will choose once it shows, so that their pages are read with the
    /// window's own while it waits for its turn.
    void WillDraw(std::vector<std::string> names) { _willDraw = std::move(names); }

private:
    friend class UiManager;

    WindowAnimationType _showType = WindowAnimationType::SCALE_UP;
    WindowAnimationType _hideType = WindowAnimationType::SCALE_DOWN;
    bool _withOverlay = true;
    bool _invisibleOverlay = false;
    bool _silenceMusic = false;
    SoundName _showSound = "UI/WindowOpen";
    SoundName _hideSound = "UI/WindowClose";
    /// The pages that the window shows, made ready while it waits for its turn, and those that it draws in its first
    /// second kept while it lasts.
    std::shared_ptr<engine::PageHolding> _pages;
    std::vector<std::string> _willDraw;
};

}  // namespace pawlora
