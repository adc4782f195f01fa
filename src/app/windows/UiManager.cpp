#include "app/windows/UiManager.h"

#include <ranges>

#include "app/audio/AudioAssistant.h"
#include "contracts/WindowSignals.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Element.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<UiManager> registerUiManager{"UiManager"};

namespace {

constexpr float MOVE_ANIMATION_DURATION = 0.5f;
constexpr float SCALE_ANIMATION_DURATION = 0.3f;
constexpr float OverlayAlpha = 0.6f;
constexpr float OverlayFadeDuration = 0.2f;
constexpr float BlinkStep = 0.1f;
// The chain holds the input, so it must get past a window that throws or has gone.

void Notify(const Ref<WindowView>& window, void (WindowView::*hook)()) {
    if (window) Guarded(window.Get(), [&] { (*window.*hook)(); });
}

Tween PlayCustom(const Ref<WindowView>& window, Tween (WindowView::*animation)()) {
    Tween tween;
    if (window) Guarded(window.Get(), [&] { tween = (*window.*animation)().Play(); });
    return tween;
}

}  // namespace

void UiManager::Describe(Fields& fields) {
    fields("windowContainer", _windowContainer);
    fields("underOverlay", _underOverlay);
    fields("aboveOverlay", _aboveOverlay);
    fields("blocker", _blockImputImage);
    fields("overlay", _overlay);
    fields("blink", _fullScreenBlink);
}

void UiManager::Construct(SignalBus& signalBus) {
    signalBus.Subscribe<CloseWindowSignal>(
        *this, [this](const CloseWindowSignal& signal) { CloseCurrentWindow(signal.SkipAnimation); });
    signalBus.Subscribe<CloseAllWindowsSignal>(*this, &UiManager::CloseAllWindows);
    signalBus.Subscribe<CloseTemporaryWindowSignal>(*this, &UiManager::CloseTemporaryWindow);
}

void UiManager::ShowWindow(WindowView& window) {
    Node& node = window.GetNode();
    // It shows after the overlay has darkened, or the window on show has left: meanwhile its pages are read.
    PreparePages(window);
    _windowsList.push_back({window, {node.Scale(), node.AnchoredPosition()}});
    node.SetParent(*_windowContainer);
    node.SetActive(false);
    StartChain();
}

/// Not the pages of its inactive parts, which may never show: they would stand beside the screen's own for nothing.
void UiManager::PreparePages(WindowView& window) {
    Atlas& atlas = PerRun<Atlas>();
    std::vector<TexturePage*> pages = DrawOrder::PagesShownIn(window.GetNode());
    const auto add = [&pages](const std::vector<TexturePage*>& more) {
        for (TexturePage* page : more) {
            if (std::ranges::find(pages, page) == pages.end()) pages.push_back(page);
        }
    };
    add(atlas.PagesNamedIn({}, window._willDraw));
    window._pages = atlas.Prepare(pages);
    atlas.MakeReady(window.GetNode());
}

void UiManager::CloseCurrentWindow(bool skipAnimation) {
    if (_currentWindow) CloseWindow(*_currentWindow, skipAnimation);
}

void UiManager::CloseWindow(WindowView& window, bool skipAnimation) {
    const bool wasStacked =
        std::erase_if(_windowsList, [&](const StackEntry& entry) { return entry.Window == &window; }) > 0;
    if (_currentWindow != &window) return window.GetNode().Destroy();
    if (wasStacked) _skipCustomHide = skipAnimation;
    StartChain();
}

void UiManager::CloseAllWindows(const CloseAllWindowsSignal& signal) {
    for (const StackEntry& entry : std::vector(_windowsList)) {
        if (entry.Window && entry.AskedAt <= signal.AskedBy.value_or(entry.AskedAt)) CloseWindow(*entry.Window);
    }
}

void UiManager::ShowTemporaryWindow(WindowView& window) {
    CloseTemporaryWindow();
    _temporaryWindow = _waitingTemporaryWindow = window;
    window.GetNode().SetParent(*_windowContainer);
    window.GetNode().SetActive(false);
    PreparePages(window);
    BlockInputWhileBusy();
    StartRoutine(ShowTemporaryWindowOnceItsPagesArrive(window));
}

void UiManager::CloseTemporaryWindow() {
    if (_temporaryWindow && _temporaryWindow == _waitingTemporaryWindow) {
        // Never seen, it leaves unseen.
        _temporaryWindow->GetNode().Destroy();
        BlockInputWhileBusy();
        return;
    }
    if (!_temporaryWindow || _temporaryWindow == _hidingTemporaryWindow) return;
    _hidingTemporaryWindow = _temporaryWindow;
    StartRoutine(HideTemporaryWindow(_temporaryWindow));
}

BackButtonHandlingType UiManager::GetBackButtonActionType() const {
    // The key would close a window that the player has not seen yet, or reach the scene that asked for it.
    if (_waitingTemporaryWindow || _isInputHeld) return BackButtonHandlingType::Block;
    const Ref<WindowView> window = FrontWindow();
    if (window) return window->GetBackButtonActionType();
    // While a window waits for the overlay to darken, the scene would answer the key with a second one.
    return _windowIsAnimate && !_windowsList.empty() ? BackButtonHandlingType::Block
                                                     : BackButtonHandlingType::PropagateFurther;
}

BackButtonHandlingType UiManager::HandleBackButton() {
    const BackButtonHandlingType answer = GetBackButtonActionType();
    if (answer == BackButtonHandlingType::Default) {
        CloseCurrentWindow();
        CloseTemporaryWindow();
    }
    return answer;
}

void UiManager::TurnOnOverlay() {
    _overlay->SetActive(true);
}

void UiManager::TurnOffOverlay() {
    _overlay->SetActive(false);
}

Tween UiManager::FlashScreenWithWhiteBlink() {
    _fullScreenBlink->SetAlpha(0);
    return Sequence(*this)
        .AppendCallback([this] { _fullScreenBlink->SetActive(true); })
        .Append(FadeTo(_fullScreenBlink, 1, BlinkStep))
        .AppendInterval(BlinkStep)
        .Append(FadeTo(_fullScreenBlink, 0, BlinkStep))
        .OnComplete([this] { _fullScreenBlink->SetActive(false); });
}

float UiManager::ScaleFactor() const {
    return GetNode().Size().x / GetNode().Size().y;
}

Ref<WindowView> UiManager::FrontWindow() const {
    return _temporaryWindow && _temporaryWindow != _waitingTemporaryWindow ? _temporaryWindow : _currentWindow;
}

Ref<WindowView> UiManager::WindowOnTop() const {
    if (_temporaryWindow && _temporaryWindow != _hidingTemporaryWindow) return _temporaryWindow;
    for (const StackEntry& entry : std::views::reverse(_windowsList)) {
        if (entry.Window) return entry.Window;
    }
    return _currentWindow;
}

Ref<WindowView> UiManager::TopWindow() {
    std::erase_if(_windowsList, [](const StackEntry& entry) { return !entry.Window; });
    return _windowsList.empty() ? nullptr : _windowsList.back().Window;
}

bool UiManager::IsStacked(const Ref<WindowView>& window) const {
    return std::ranges::any_of(_windowsList, [&](const StackEntry& entry) { return entry.Window == window; });
}

void UiManager::StartChain() {
    if (!std::exchange(_windowIsAnimate, true)) StartRoutine(Chain());
}

/// Animates until the window on show is the top of the stack, which may change meanwhile.
Routine UiManager::Chain() {
    _blockImputImage->SetActive(true);
    while (_currentWindow != TopWindow()) {
        if (_currentWindow) {
            co_yield HideCurrentWindow();
        } else {
            const WindowView& top = *TopWindow();
            co_yield ShowOverlay(top.WithOverlay(), top.InvisibleOverlay());
        }
        co_yield ShowTopWindow();
    }
    _windowIsAnimate = false;
    BlockInputWhileBusy();
}

void UiManager::BlockInputWhileBusy() {
    _blockImputImage->SetActive(_windowIsAnimate || _waitingTemporaryWindow || _isInputHeld);
}

Routine UiManager::HideCurrentWindow() {
    const Ref<WindowView> window = _currentWindow;
    const Vec2 restingPosition = _currentRest.Position;
    if (!std::exchange(_skipCustomHide, false)) {
        const Tween custom = PlayCustom(window, &WindowView::CustomHideAnimation);
        if (!custom.IsDone()) co_yield custom;
    }
    if (!window) co_return;

    if (IsStacked(window)) AudioAssistant::Shot(window->HideSound());
    const Tween standard = WindowAnimation(window->GetNode(), restingPosition, window->HideType());
    co_yield standard;

    if (window && IsStacked(window)) {
        window->GetNode().SetActive(false);
        co_yield ShowOverlay(window->WithOverlay(), window->InvisibleOverlay());
    }
    // A window that was only being covered may have been closed since.
    if (!IsStacked(window)) {
        Notify(window, &WindowView::OnClosed);
        Notify(window, &WindowView::Dispose);
        if (window) window->GetNode().Destroy();
    }
}

Routine UiManager::ShowOverlay(bool withOverlay, bool invisibleOverlay) {
    if (!withOverlay) co_return;
    TurnOnOverlay();
    if (invisibleOverlay) co_return;
    const Tween fade = FadeTo(_overlay, OverlayAlpha, OverlayFadeDuration).IgnoreTimeScale();
    co_yield fade;
}

Routine UiManager::HideOverlay() {
    if (!_overlay->IsActiveSelf()) co_return;
    const Tween fade = FadeTo(_overlay, 0, OverlayFadeDuration).IgnoreTimeScale();
    co_yield fade;
    TurnOffOverlay();
}

Routine UiManager::ShowTopWindow() {
    const Ref<WindowView> window = _currentWindow = TopWindow();
    if (window) _currentRest = _windowsList.back().Rest;
    _skipCustomHide = false;
    // A window without an overlay does not keep one that the window before it left on, to take the touches below.
    if (!window || !window->WithOverlay()) co_yield HideOverlay();
    if (!window) co_return;
    // And one coming back from under such a window has its own again.
    if (!_overlay->IsActiveSelf()) co_yield ShowOverlay(window->WithOverlay(), window->InvisibleOverlay());
    if (!window) co_return;

    AudioAssistant::Shot(window->ShowSound());
    window->GetNode().SetScale(_currentRest.Scale);
    window->GetNode().SetActive(true);
    if (window->_pages) window->_pages->Shown(window->GetNode());
    Notify(window, &WindowView::RefreshUi);
    if (!window) co_return;

    const Tween standard = WindowAnimation(window->GetNode(), _currentRest.Position, window->ShowType());
    co_yield standard;
    const Tween custom = PlayCustom(window, &WindowView::CustomShowAnimation);
    if (!custom.IsDone()) co_yield custom;
}

/// Moves start or end off the screen, as far from the window's own place as the screen is wide or high.
Tween UiManager::WindowAnimation(Node& window, Vec2 restingPosition, WindowAnimationType type) const {
    const Vec2 across(GetNode().Size().x, 0);
    const Vec2 up(0, GetNode().Size().y);
    const auto move = [&](Vec2 place) { return LocalMoveTo(window, place, MOVE_ANIMATION_DURATION).IgnoreTimeScale(); };
    const auto moveFrom = [&](Vec2 place) { return move(place).From().Ease(Ease::OutBack); };
    const auto moveTo = [&](Vec2 place) { return move(place).Ease(Ease::InBack); };
    const auto shrink = [&] { return ScaleTo(window, 0.0f, SCALE_ANIMATION_DURATION).IgnoreTimeScale(); };

    window.SetAnchoredPosition(restingPosition);
    const Vec2 home = window.LocalPosition();
    switch (type) {
        using enum WindowAnimationType;
        case MOVE_FROM_LEFT: return moveFrom(home - across);
        case MOVE_FROM_RIGHT: return moveFrom(home + across);
        case MOVE_FROM_UP: return moveFrom(home + up);
        case MOVE_FROM_DOWN: return moveFrom(home - up);
        case MOVE_TO_LEFT: return moveTo(home - across);
        case MOVE_TO_RIGHT: return moveTo(home + across);
        case MOVE_TO_UP: return moveTo(home + up);
        case MOVE_TO_DOWN: return moveTo(home - up);
        case SCALE_UP: return shrink().From().Ease(Ease::OutBack);
        case SCALE_DOWN: return shrink().Ease(Ease::InBack);
        default: return Sequence(window).AppendInterval(0).IgnoreTimeScale();
    }
}

/// Shown the moment it was asked for, its first frame would read its pages as well as draw all of it for the first
/// time. It waits until they are on the video, as a window of the stack does while the overlay darkens, and the
/// screen behind it goes on meanwhile; but no longer than a frame cap, should the workers be slow.
Routine UiManager::ShowTemporaryWindowOnceItsPagesArrive(Ref<WindowView> window) {
    std::function<bool()> haveArrived = [window] { return !window || PerRun<Atlas>().HasArrived(*window->_pages); };
    co_yield PagesOnTheVideo(std::move(haveArrived));
    if (window && window == _waitingTemporaryWindow) {
        _waitingTemporaryWindow = nullptr;
        window->GetNode().SetActive(true);
        // Once it shows it keeps, as any window, what it draws and what its parts may show, until it goes.
        if (window->_pages) window->_pages->Shown(window->GetNode());
        PlayCustom(window, &WindowView::CustomShowAnimation);
    }
    BlockInputWhileBusy();
}

Routine UiManager::HideTemporaryWindow(Ref<WindowView> window) {
    const Tween custom = PlayCustom(window, &WindowView::CustomHideAnimation);
    if (!custom.IsDone()) co_yield custom;
    if (window) window->GetNode().Destroy();
}

}  // namespace pawlora
