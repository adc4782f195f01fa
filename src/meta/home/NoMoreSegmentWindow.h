#pragma once

#include "app/windows/WindowView.h"

namespace engine {
class Button;
}

namespace pawlora {

/// Tells a player who has won every level that more are coming.
class NoMoreSegmentWindow final : public WindowView {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signals);

private:
    Ref<Button> _closeButton;
    Ref<Button> _okButton;
};

}  // namespace pawlora
