/*
 * Sells extra moves for gems, or lets the level be lost. Construct copies the number of the offer
 * from the session, and that number picks the price from the configured list. Start fills in the
 * labels and brings up the top bar. A tap then leads one of three ways: the moves are bought and
 * play resumes, the gem shop is requested, or the window closes with the level lost.
 */
#include "gameplay/windows/OutOfMovesWindowView.h"

#include "app/config/GameConfigModel.h"
#include "board/content/goals/TargetCounter.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "contracts/GameplaySignals.h"
#include "contracts/PanelSignals.h"
#include "contracts/PetSignals.h"
#include "contracts/ProxyCreationParameters.h"
#include "contracts/TopBarSignals.h"
#include "contracts/WindowSignals.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/PlayerResources.h"

namespace pawlora {

static const RegisterComponent<OutOfMovesWindowView> registerOutOfMovesWindow{"OutOfMovesWindowView"};

using enum TopBarPanelVisibleType;

void OutOfMovesWindowView::Describe(Fields& fields) {
    WindowView::Describe(fields);
    fields("closeButton", _closeWindowButton);
    fields("buyButton", _buyMovesButtons);
    fields("price", _price);
    fields("moves", _plusXMoves);
}

void OutOfMovesWindowView::Construct(SignalBus& signalBus, PlayerResources& playerResources,
                                     PetCollectionUtility& petCollectionUtility, GameConfigModel& gameConfigModel) {
    _signals = &signalBus;
    _resources = &playerResources;
    _pets = &petCollectionUtility;
    _config = &gameConfigModel;
    // Without a session the number stays 1, which selects the first price.
    if (const SessionInfo* session = SessionInfo::current())
        OutOfMovesDisplayedCount = session->OutOfMovesDisplayedCount;
}

void OutOfMovesWindowView::Start() {
    WindowView::Start();
    _closeWindowButton->Clicked.Subscribe(*this, &OutOfMovesWindowView::OnCloseWindowButtonClick);
    _buyMovesButtons->Clicked.Subscribe(*this, &OutOfMovesWindowView::OnSetMovesButtonClick);

    SkipCompleteTargets();
    SetPrice();
    SetPurchasedMovesAmount();
    _signals->Fire(ShowTopBarPanelSignal{Show, Hide, Hide, DontChange, /*AnimateTransition=*/true});
}

// The counters are made anew each time the window is enabled, as when it comes back from under the gem shop.
void OutOfMovesWindowView::RefreshUi() {
    SkipCompleteTargets();
}

void OutOfMovesWindowView::SkipCompleteTargets() {
    for (const Ref<TargetCounter>& counter : GetNode().GetAllInChildren<TargetCounter>()) {
        if (counter->complete) counter->GetNode().SetActive(false);
    }
}

void OutOfMovesWindowView::SetPrice() {
    const std::optional<int> price = GetAdditionalMovesCost();
    // Without a price the button is hidden, which also keeps its click handler from asking for
    // one.
    _buyMovesButtons->GetNode().SetActive(price.has_value());
    _price->SetText(std::to_string(price.value_or(0)));
}

void OutOfMovesWindowView::SetPurchasedMovesAmount() {
    _plusXMoves->SetText(fmt::format("+{}", Offer().AmountOfMovesBought));
}

// The label and the purchase both read the number of moves through here, so they draw on the same
// entry.
const OutOfMovesData& OutOfMovesWindowView::Offer() const {
    return _config->GameConfig().OutOfMovesData;
}

std::optional<int> OutOfMovesWindowView::GetAdditionalMovesCost() const {
    const std::vector<int>& costs = Offer().Costs;
    // Must come before the clamp: an upper bound of 0 would lie below the lower bound of 1, which
    // std::clamp does not allow.
    if (costs.empty()) return std::nullopt;
    // Offers count from 1 and stay at the last price: with costs {10, 20, 30}, offer 2 costs 20,
    // offer 5 costs 30, and 0 is treated as 1.
    return costs[std::clamp<int>(OutOfMovesDisplayedCount, 1, std::ssize(costs)) - 1];
}

void OutOfMovesWindowView::OnSetMovesButtonClick() {
    // value() throws when there is no price.
    const int price = GetAdditionalMovesCost().value();
    // Exactly enough will do: 50 gems at a price of 50 leave 0. With too few, nothing is spent and
    // no closing is requested, so the offer still stands after the shop.
    if (_resources->Gems.Value() < price) return OpenGemShop();

    _resources->Gems.Set(_resources->Gems.Value() - price);
    SessionInfo::current()->IncreaseMovesCountFromRefill(Offer().AmountOfMovesBought);
    ContinuePlaying();
}

void OutOfMovesWindowView::OpenGemShop() {
    const ProxyCreationParameters shop{.ShopListParameters = {ShopItemType::Gem, ShopType::Proxy},
                                       .ShopOpenedFrom = ProxyShopOpenedFrom::OutOfMoves};
    _signals->Fire(ShowWindowSignal{WindowType::PROXY_SHOP_WINDOW, shop.ToJson()});
}

void OutOfMovesWindowView::ContinuePlaying() {
    // The closing is requested first, and the board is shown after all the signals have been
    // fired.
    _signals->Fire<CloseWindowSignal>();
    _signals->Fire(ActivateAntiGravitationEffectSignal{.IsActive = true});
    _signals->Fire<ContinuePlayingSignal>();
    _signals->Fire(PlayPetAnimationSignal{AnimationType::Nervous, _pets->GetCurrentPetId(), /*Interrupt=*/true});
    _signals->Fire(ShowPanelSignal{.Type = PanelType::GameplayUi});
    _signals->Fire(HideTopBarPanelSignal{.AnimateTransition = true});
    _signals->Fire<UpdateCountersSignal>();
    SessionInfo::current()->rule->ShowBoard();
}

void OutOfMovesWindowView::OnCloseWindowButtonClick() {
    // Set before the closing signal, so that whatever reacts to it finds the level already lost.
    SessionInfo::current()->rule->SetMode(PlayingMode::YouLose);
    _signals->Fire<CloseWindowSignal>();
    _signals->Fire(TopBarPanelOverlayPositionSignal{.IsAboveOverlay = false});
    _signals->Fire(ShowTopBarPanelSignal{Show, Show, Show, Hide, /*AnimateTransition=*/true});
}

}  // namespace pawlora
