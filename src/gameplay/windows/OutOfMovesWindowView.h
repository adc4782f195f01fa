#pragma once

#include <optional>

#include "app/windows/WindowView.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace pawlora {

class GameConfigModel;
class PetCollectionUtility;
class PlayerResources;
struct OutOfMovesData;

/// Offers more moves for gems, dearer each time within a level. Closing it loses the level.
class OutOfMovesWindowView : public WindowView {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signalBus, PlayerResources& playerResources, PetCollectionUtility& petCollectionUtility,
                   GameConfigModel& gameConfigModel);
    void Start() override;
    void RefreshUi() override;
    BackButtonHandlingType GetBackButtonActionType() override { return BackButtonHandlingType::Block; }

    /// Nothing when the configuration names no price; then there is nothing to buy.
    std::optional<int> GetAdditionalMovesCost() const;

    /// Which offer of the level this is, from 1.
    int OutOfMovesDisplayedCount = 1;

private:
    const OutOfMovesData& Offer() const;
    /// Leaves out the goals that the player has reached already.
    void SkipCompleteTargets();
    void SetPrice();
    void SetPurchasedMovesAmount();
    void OnSetMovesButtonClick();
    void OpenGemShop();
    void ContinuePlaying();
    void OnCloseWindowButtonClick();

    Ref<Button> _closeWindowButton;
    Ref<Button> _buyMovesButtons;
    Ref<Label> _price;
    Ref<Label> _plusXMoves;

    SignalBus* _signals = nullptr;
    PlayerResources* _resources = nullptr;
    PetCollectionUtility* _pets = nullptr;
    GameConfigModel* _config = nullptr;
};

}  // namespace pawlora
