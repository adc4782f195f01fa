/*
 * Pairs a button that requests the help window with the window, which requests its own closing.
 */
#pragma once

#include "app/windows/WindowView.h"

namespace engine {
class Button;
}

namespace pawlora {

class PawloraLevelDataUtility;

class HelpButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signals, PawloraLevelDataUtility& levels);

private:
    void OnGotItButtonClick();

    Ref<Button> _helpButton;
    // Null until Construct, which sets both pointers before subscribing to the button, so a click
    // finds them ready.
    SignalBus* _signals = nullptr;
    PawloraLevelDataUtility* _levels = nullptr;
};

/// A page on how boosters are made.
class HelpWindowView : public WindowView {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signals);

private:
    Ref<Button> _gotItButton;
};

}  // namespace pawlora
