/*
 * Shows one offer of a shop list and reports taps on its buy button. UpdateComponentData takes
 * over a whole model, renames the button after it and refreshes the texts and graphics. A tap
 * sends out the model's option index, not the offer itself.
 */
#include "meta/shop/ShopItemPresenter.h"

#include "app/widgets/utility/ConversionUtils.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace pawlora {

static const RegisterComponent<ShopItemPresenter> registerShopItemPresenter{"ShopItemPresenter"};

void ShopItemPresenter::Describe(Fields& fields) {
    fields("image", _image);
    fields("amountText", _amountText);
    fields("gemPriceText", _gemPriceText);
    fields("cashPriceText", _cashPriceText);
    fields("currencyText", _currencyText);
    fields("buyButton", _buyButton);
    fields("popularLabel", _popularLabel);
    fields("gemButtonInfo", _gemButtonInfo);
    fields("cashButtonInfo", _cashButtonInfo);
}

void ShopItemPresenter::OnCreate() {
    // The index is read at the tap, so the model may be set or replaced after this subscription.
    _buyButton->Clicked.Subscribe(*this, [this] { OnShopItemButtonClickAction.Invoke(Index()); });
}

void ShopItemPresenter::UpdateComponentData(ShopItemModel model) {
    _model = std::move(model);
    _buyButton->GetNode().SetName(fmt::format("Buy{}{}", EnumName(_model.ItemType), Index()));
    UpdateText();
    UpdateGraphics();
}

void ShopItemPresenter::UpdateText() {
    // Both price labels get the same text; UpdateGraphics switches on the cash block for a gem
    // pack and the gem block for other kinds.
    _gemPriceText->SetText(_model.Price);
    _cashPriceText->SetText(_model.Price);
    _currencyText->SetText(_model.Currency);
    _amountText->SetText(ConversionUtils::ConvertIntToCorrectStringFormat(_model.Amount));
}

void ShopItemPresenter::UpdateGraphics() {
    _popularLabel->SetActive(_model.HasPopularLabelVisible);
    (_model.ItemType == ShopItemType::Gem ? _cashButtonInfo : _gemButtonInfo)->SetActive(true);
    _image->SetSprite(_model.ItemIcon);
}

}  // namespace pawlora
