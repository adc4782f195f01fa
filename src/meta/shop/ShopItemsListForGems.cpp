/*
 * Sells coins and energy for gems in two ways. On the shop page a tap opens a confirmation dialog,
 * whose answer comes back through the callbacks set in the constructor; in a proxy shop the tap
 * tries to buy at once. Both ways meet in BuyForGems, which checks the balance, changes the
 * resources and starts the counter animations. When gems are lacking, the shop page leaves the
 * reply to its dialogs, while the proxy shop asks for another proxy shop that sells gems.
 */
#include "meta/shop/ShopItemsListForGems.h"

#include "app/config/GameConfigModel.h"
#include "app/localisation/LocalizationManager.h"
#include "app/widgets/animation/CommonTweenAnimations.h"
#include "app/widgets/utility/ConversionUtils.h"
#include "contracts/ShopSignals.h"
#include "meta/rules/Earn.h"
#include "meta/shop/ShopWindowsManager.h"
#include "meta/topbar/TopBarPanelController.h"
#include "state/PlayerResources.h"

namespace pawlora {

ShopItemsListForGems::ShopItemsListForGems(ProxyCreationParameters& parameters, GameConfigModel& config,
                                           ShopItemsListPresenter& view, ShopWindowsManager& dialogs,
                                           PlayerResources& resources, TopBarPanelController& topBar,
                                           ShopAnalytics& analytics, SignalBus& signals)
    : ShopItemsListBase(parameters, config.GameConfig().ShopProductsDatas, view),
      _dialogs(dialogs),
      _resources(resources),
      _topBar(topBar),
      _analytics(analytics),
      _signals(signals) {
    // The returned value decides which dialog follows: the completed purchase for true, the lack
    // of gems for false.
    _dialogs.OnConfirmButtonClicked = [this](const ShopItemBaseData& offer) { return BuyOnShopPage(offer); };
    _dialogs.OnCloseConfirmWindowAction = [this](const ShopItemBaseData& offer) {
        SendMainTransactionAnalytics(offer, ShopPurchaseResult::Quit);
    };
}

void ShopItemsListForGems::DescribePrice(ShopItemModel& item, const ShopItemBaseData& offer) const {
    item.Price = std::to_string(ShopOffers::GemPrice(offer));
}

void ShopItemsListForGems::Buy(int optionIndex, const ShopItemBaseData& offer) {
    if (List().ListShopType == ShopType::Proxy) {
        BuyResourceInProxy(offer);
    } else {
        ShowConfirmWindow(optionIndex, offer);
    }
}

void ShopItemsListForGems::ShowConfirmWindow(int optionIndex, const ShopItemBaseData& offer) {
    const std::string amount = ConversionUtils::ConvertIntToCorrectStringFormat(offer.Amount);
    const std::string unit = LocalizationManager::GetText(ShopOffers::GetAmountLabelText(List().ItemType));
    // The price shown comes from GemPrice, which BuyForGems also charges by, so the question and
    // the charge agree.
    _dialogs.ShowConfirmWindow(offer, {.HeaderIds = ShopOffers::GetLabelText(List().ItemType),
                                       .ValueIcon = _view.GetIcon(List().ItemType, optionIndex).Name(),
                                       .ExtraParameter = amount + " " + unit,
                                       .Price = std::to_string(ShopOffers::GemPrice(offer)),
                                       .PriceIcon = _view.PriceIcon.Name()});
}

bool ShopItemsListForGems::BuyOnShopPage(const ShopItemBaseData& offer) {
    const bool bought = BuyForGems(offer);
    SendMainTransactionAnalytics(offer, bought ? ShopPurchaseResult::Success : ShopPurchaseResult::NOT_ENOUGH_RES);
    return bought;
}

void ShopItemsListForGems::BuyResourceInProxy(const ShopItemBaseData& offer) {
    // The closing signal is sent only after a completed purchase; on a refusal the gem shop is
    // requested instead.
    if (!BuyForGems(offer)) return ShowGemProxyShop(offer);
    _signals.Fire(CloseProxyShopWindowOnBuySignal{offer, _parameters.ProxyFlags.ShouldHideTopBarPanelOnCloseWindow,
                                                  List().ItemType});
}

void ShopItemsListForGems::ShowGemProxyShop(const ShopItemBaseData& offer) {
    // The report is built from List(), so it names the kind that the player wanted and not the
    // gems offered next.
    const auto report = ShopOffers::CreateShopAnalyticsData(List(), offer, ShopPurchaseResult::NOT_ENOUGH_RES);
    _analytics.SendProxyAnalytics(_parameters.ShopOpenedFrom, report, _parameters.ProxyExtraParameters);

    // The changes go into a copy, because _parameters still describes this list. Assigning
    // ProxyFlags as a whole also puts the flags not named here back to their defaults.
    ProxyCreationParameters gemShop = _parameters;
    gemShop.ShopListParameters.ItemType = ShopItemType::Gem;
    gemShop.ProxyFlags = {.IsOpenFromOtherProxy = true};
    _signals.Fire(ShowWindowSignal{WindowType::PROXY_SHOP_WINDOW, gemShop.ToJson()});
}

bool ShopItemsListForGems::BuyForGems(const ShopItemBaseData& offer) {
    const int price = ShopOffers::GemPrice(offer);
    // A balance equal to the price is enough: 50 gems buy an offer of 50 and leave 0.
    if (_resources.Gems.Value() < price) return false;

    // Kinds other than coins are paid out as ELIXIR, so a further kind sold for gems would need
    // its own case here.
    const auto bought = List().ItemType == ShopItemType::Coin ? ChestItemType::SOFT_CURRENCY : ChestItemType::ELIXIR;
    Earn(*_resources.GetResource(bought), offer.Amount);
    Earn(_resources.Gems, -price);
    AnimatePunchResource(*_topBar.GetResourcePresenter(bought), offer.Amount);
    AnimatePunchResource(_topBar.GetHardCurrencyPresenter(), -price);
    return true;
}

// The count goes on after a proxy shop, and this list with it, has closed.
void ShopItemsListForGems::AnimatePunchResource(ResourcePresenter& counter, int amount) {
    // The callback captures the signal bus and not this, so it does not touch the list when the
    // animation ends.
    CommonTweenAnimations::AnimateResourcePresenterPunchAnimation(counter, amount).OnComplete([&signals = _signals] {
        signals.Fire(UpdateCountersSignal{});
    });
}

void ShopItemsListForGems::SendMainTransactionAnalytics(const ShopItemBaseData& offer, ShopPurchaseResult result) {
    _analytics.SendMainTransactionEvent(ShopOffers::CreateShopAnalyticsData(List(), offer, result));
}

}  // namespace pawlora
