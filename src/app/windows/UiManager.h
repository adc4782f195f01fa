#pragma once

#include <vector>

#include "app/windows/WindowView.h"
#include "contracts/WindowSignals.h"
#include "engine/core/Time.h"

namespace pawlora {

/// The layer of windows above every scene. It shows the top one of a stack, over a dark overlay, and plays their
/// animations one after another while it blocks input. Beside the stack there is room for one temporary window.
class UiManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signalBus);

    void ShowWindow(WindowView& window);
    /// Closes the window on show, if there is one.
    void CloseCurrentWindow(bool skipAnimation = false);
    /// A covered window goes at once and unannounced. `skipAnimation` skips only the window's own hide animation.
    void CloseWindow(WindowView& window, bool skipAnimation = false);
    void CloseAllWindows(const CloseAllWindowsSignal& signal = {});

    /// An earlier temporary window is closed. It shows once its pages are on the video, a few frames later; until
    /// then it is the temporary window, and input and the back key are held.
    void ShowTemporaryWindow(WindowView& window);
    /// While a screen that will cover this one waits for its pages, as the loading screen: the screen behind runs and
    /// draws, and neither a finger nor the back key reaches it.
    void HoldInput(bool hold) {
        _isInputHeld = hold;
        BlockInputWhileBusy();
    }
    void CloseTemporaryWindow();

    BackButtonHandlingType GetBackButtonActionType() const;
    BackButtonHandlingType HandleBackButton();

    /// At once, without a fade.
    void TurnOnOverlay();
    void TurnOffOverlay();
    Tween FlashScreenWithWhiteBlink();

    /// The screen's width over its height.
    float ScaleFactor() const;
    bool IsWindowActive() const { return static_cast<bool>(_currentWindow); }
    Ref<WindowView> CurrentWindow() const { return _currentWindow; }
    Ref<WindowView> TemporaryWindow() const { return _temporaryWindow; }
    /// The one that the player sees in front: not a temporary window that waits for its pages.
    Ref<WindowView> FrontWindow() const;
    /// The one that is in front or on its way there, as soon as it is opened: the temporary window unless it is
    /// leaving, else the top of the stack, else the last one while it leaves.
    Ref<WindowView> WindowOnTop() const;

    Node& BlockImputImage() const { return *_blockImputImage; }
    Node& WindowContainer() const { return *_windowContainer; }
    /// The two places for the top bar.
    Node& UnderOverlay() const { return *_underOverlay; }
    Node& AboveOverlay() const { return *_aboveOverlay; }

private:
    /// Where the window's template puts it, to which its animations bring it back.
    struct Resting {
        Vec2 Scale{1};
        Vec2 Position{0};
    };
    struct StackEntry {
        Ref<WindowView> Window;
        Resting Rest;
        /// The frame of the run in which it was asked for.
        int64_t AskedAt = Time::Frame();
    };

    Ref<WindowView> TopWindow();
    bool IsStacked(const Ref<WindowView>& window) const;
    void PreparePages(WindowView& window);
    void BlockInputWhileBusy();
    void StartChain();
    Routine Chain();
    Routine HideCurrentWindow();
    Routine ShowOverlay(bool withOverlay, bool invisibleOverlay);
    Routine HideOverlay();
    Routine ShowTopWindow();
    Tween WindowAnimation(Node& window, Vec2 restingPosition, WindowAnimationType type) const;
    Routine ShowTemporaryWindowOnceItsPagesArrive(Ref<WindowView> window);
    Routine HideTemporaryWindow(Ref<WindowView> window);

    std::vector<StackEntry> _windowsList;
    Ref<WindowView> _currentWindow;
    Resting _currentRest;
    Ref<WindowView> _temporaryWindow;
    Ref<WindowView> _hidingTemporaryWindow;
    /// The temporary window while its pages are on their way.
    Ref<WindowView> _waitingTemporaryWindow;
    bool _isInputHeld = false;
    bool _windowIsAnimate = false;
    bool _skipCustomHide = false;

    Ref<Node> _windowContainer;
    Ref<Node> _underOverlay;
    Ref<Node> _aboveOverlay;
    Ref<Node> _blockImputImage;
    Ref<Node> _overlay;
    Ref<Node> _fullScreenBlink;
};

}  // namespace pawlora
