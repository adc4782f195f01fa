/*
 * Buys coins, elixir and gems through the shop and through the smaller proxy windows, then checks
 * the wallet, the reported transactions and the signals sent to the power-up panel. OpenShop and
 * OpenProxy set the gems before anything is shown, and that balance decides whether a purchase
 * succeeds or leads on to the gem packs. Prices come from the game's own configuration, except
 * where a test empties the catalogue.
 */
#include "app/config/GameConfigModel.h"
#include "contracts/PowerUpSignals.h"
#include "contracts/ProxyCreationParameters.h"
#include "contracts/WindowSignals.h"
#include "journeys/HomeTest.h"
#include "meta/shop/ShopItemPresenter.h"
#include "meta/shop/ShopPresenter.h"
#include "meta/topbar/TopBarPanelController.h"

namespace pawlora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopTest : public HomeTest {
protected:
    void OpenShop(int gems) {
        Wallet().Gems.Set(gems);
        GoHome();
        Tap("ShopTab");
    }
    // The parameters travel inside the signal as JSON, so every proxy test also covers their way
    // through text and back.
    void OpenProxy(int gems, const ProxyCreationParameters& parameters) {
        Wallet().Gems.Set(gems);
        GoHome();
        Fire(ShowWindowSignal{WindowType::PROXY_SHOP_WINDOW, parameters.ToJson()});
    }
    template <class Signal>
    void Record(std::string name) {
        Service<SignalBus>().Subscribe<Signal>(Game().GetWorld(), [this, name] { signals.push_back(name); });
    }
    // Call this after OpenProxy: only signals fired from then on are noted, in the order they
    // arrive, so a test sees what buying and closing send.
    void RecordPowerUpSignals() {
        Record<UnselectPowerUpsSignal>("unselect");
        Record<ReloadPowerUpsPanelButtonsStatusSignal>("reload");
        Record<BackToPowerUpOverlayFromBuyEnergyWindowSignal>("back");
    }

    // The 2 is the amount that is lacking, and the purchase in the proxy brings exactly that many
    // elixir.
    const ProxyCreationParameters lacksTwoElixir{.ShopListParameters = {ShopItemType::Energy, ShopType::Proxy, 2},
                                                 .ShopOpenedFrom = ProxyShopOpenedFrom::PowerUp,
                                                 .ProxyFlags = {.ShouldHideTopBarPanelOnCloseWindow = true}};
    std::vector<std::string> signals;
};

TEST_F(ShopTest, CoinsAndElixirAreBoughtDownToTheLastGem) {
    OpenShop(25);
    for (const char* control : {"BuyCoin0", "Single"}) Tap(control);
    Wait(1);
    for (const char* control : {"Single", "EnergyTab"}) Tap(control);
    for (const char* control : {"BuyEnergy1", "Single"}) Tap(control);
    Wait(1);
    Tap("Single");
    WaitUntilWindowsHaveClosed();

    const TopBarPanelController& topBar = Service<TopBarPanelController>();
    // The two purchases together cost exactly the 25 gems, so the second must be accepted when it
    // leaves a balance of zero.
    EXPECT_EQ(Wallet().Gems.Value(), 0);
    // Read from the top bar and not from the wallet, so the new amounts must have reached the
    // display as well.
    EXPECT_EQ(topBar.GetSoftCurrencyPresenter().ResourceAmount(), 500);
    EXPECT_EQ(topBar.GetEnergyCurrencyPresenter().ResourceAmount(), 10);
    EXPECT_THAT(Reported("main_transaction", "Status"), ElementsAre("success", "success"));
}

TEST_F(ShopTest, TooFewGemsLeadToTheGemPacksWhichGrantNothing) {
    OpenShop(9);
    Tap("BuyCoin0");
    Do("await Single");
    Do("back");
    WaitUntilWindowsHaveClosed();
    // Close turns the offer down and leaves the shop as it was, while Single accepts it and leads
    // to the gem section.
    for (const char* control : {"BuyCoin0", "Close", "BuyCoin0", "Single"}) Tap(control);
    Wait(1);
    Tap("Single");
    Tap("BuyGem0");
    Wait(1);
    // There is no store to pay in, and the player is told so.
    EXPECT_TRUE(Shows("Purchases are not available in this version."));
    Tap("Single");
    WaitUntilWindowsHaveClosed();

    EXPECT_EQ(Find<ShopPresenter>()->SelectedSection(), ShopItemType::Gem);
    EXPECT_EQ(Wallet().Gems.Value(), 9);
    EXPECT_EQ(Wallet().Coins.Value(), 0);
    // Three taps on BuyCoin0 and one on BuyGem0 leave just these two reports.
    EXPECT_THAT(Reported("main_transaction", "Status"), ElementsAre("quit", "not_enough_res"));

    // The selected section follows the scrolling too, not only the tabs: dragging the list down
    // brings the coins back.
    for (int swipe = 0; swipe < 2; ++swipe) Do("drag 20 250 20 800");
    Wait(3);
    EXPECT_EQ(Find<ShopPresenter>()->SelectedSection(), ShopItemType::Coin);
}

TEST_F(ShopTest, AnEmptyCatalogueGivesEmptySections) {
    // Has to come before OpenShop, so that the sections are filled from the empty catalogue.
    Service<GameConfigModel>().GameConfig().ShopProductsDatas = {};
    OpenShop(0);
    Tap("GemsTab");
    Wait(1);
    EXPECT_EQ(Find<ShopPresenter>()->SelectedSection(), ShopItemType::Gem);
    EXPECT_FALSE(Find<ShopItemPresenter>());
}

TEST_F(ShopTest, TheEnergyProxySellsWhatIsLackingAndHandsBackToThePowerUp) {
    OpenProxy(10, lacksTwoElixir);
    RecordPowerUpSignals();
    Tap("BuyEnergy0");
    Do("back");
    Wait(2);

    EXPECT_EQ(Wallet().Elixir.Value(), 2);
    // Two elixir cost 4 of the 10 gems.
    EXPECT_EQ(Wallet().Gems.Value(), 6);
    // No "unselect" here: after a purchase the power-up stays chosen and its overlay is returned
    // to.
    EXPECT_THAT(signals, ElementsAre("reload", "back"));
    EXPECT_THAT(Reported("power_up_transaction", "Status"), ElementsAre("success"));
    EXPECT_THAT(Reported("shop_close", "Shop_ID"), ElementsAre("power_up"));
    EXPECT_FALSE(CanTap("Settings"));
}

TEST_F(ShopTest, LeavingTheEnergyProxyUntouchedDropsThePowerUp) {
    OpenProxy(10, lacksTwoElixir);
    RecordPowerUpSignals();
    Tap("Close");
    WaitUntilWindowsHaveClosed();
    EXPECT_THAT(signals, ElementsAre("unselect"));
    EXPECT_THAT(Reported("power_up_transaction", "Status"), IsEmpty());
}

TEST_F(ShopTest, ACoinProxyWithoutGemsOpensAGemProxyOnTopAndWaitsBelow) {
    OpenProxy(10, {.ShopListParameters = {ShopItemType::Coin, ShopType::Proxy}});
    Tap("BuyCoin1");
    Do("await BuyGem0");
    Do("back");
    // The first step back closes only the gem proxy, and the coin proxy below can be used again.
    Do("await BuyCoin0");
    Do("back");
    WaitUntilWindowsHaveClosed();
    // This list and the next pair up by position: the first transaction lacked hard currency, the
    // second was left at the gems.
    EXPECT_THAT(Reported("collection_transaction", "Status"), ElementsAre("not_enough_res", "quit"));
    EXPECT_THAT(Reported("collection_transaction", "Currency"), ElementsAre("hard_currency", "gem"));
    // The gem proxy on top adds no opening of its own to the report.
    EXPECT_THAT(Reported("shop_open", "Shop_ID"), ElementsAre("collection"));

    // Fired directly, since OpenProxy would set the gems and go home again; the 10 gems left
    // untouched above pay for these coins.
    Fire(ShowWindowSignal{WindowType::PROXY_SHOP_WINDOW,
                          ProxyCreationParameters{{ShopItemType::Coin, ShopType::Proxy}}.ToJson()});
    Tap("BuyCoin0");
    WaitUntilWindowsHaveClosed();
    EXPECT_EQ(Wallet().Coins.Value(), 500);
}

}  // namespace
}  // namespace pawlora
