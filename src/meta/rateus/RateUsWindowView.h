/*
 * Declares the rating window, whose two buttons are the answers; nodes and start heights come in
 * through Describe, the services through Construct.
 */
#pragma once

#include "app/windows/WindowView.h"

namespace engine {
class Button;
class Device;
}  // namespace engine

namespace pawlora {

struct LinkSettings;
class PawloraLevelDataUtility;
class RateUsHistory;

/// Asks for a rating in the store. Either answer leads on to the map.
class RateUsWindowView final : public WindowView {
public:
    void Describe(Fields& fields) override;
    void Construct(RateUsHistory& history, PawloraLevelDataUtility& levels, LinkSettings& links, Device& device,
                   SignalBus& signals);
    void Start() override;
    // With the back button blocked, the player leaves through one of the two answers, so
    // RateUsHistory gets one to record.
    BackButtonHandlingType GetBackButtonActionType() override { return BackButtonHandlingType::Block; }

private:
    void AnimateHeads();
    void OnRateNowButtonClick();
    void OnRateLaterButtonClick();
    void Leave(std::string answer);

    Ref<Button> _laterButton;
    Ref<Button> _rateNowButton;
    Ref<Node> _heads;
    Ref<Node> _leaves;
    float _headsStartY = 500;
    float _leavesStartY = 560;

    // Null until Construct has run, and not owned.
    RateUsHistory* _history = nullptr;
    PawloraLevelDataUtility* _levels = nullptr;
    Device* _device = nullptr;
    SignalBus* _signals = nullptr;
    std::string _storeLink;
};

}  // namespace pawlora
