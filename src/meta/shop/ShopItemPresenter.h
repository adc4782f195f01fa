#pragma once

#include "contracts/Engine.h"
#include "contracts/ShopProductsData.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace pawlora {

struct ShopItemModel {
    Sprite ItemIcon{};
    bool HasPopularLabelVisible = false;
    ShopItemType ItemType{};
    ShopItemType CurrencyType{};
    int IndexOptions = 0;  ///< The offer's position in the catalogue.
    int Amount = 0;
    std::string Price{};
    // Of a gem pack only.
    std::string Currency{};
    std::string ShopProductId{};
};

/// One offer with its buy button.
class ShopItemPresenter final : public Component {
public:
    /// Carries the offer's option index.
    Event<int> OnShopItemButtonClickAction;

    const ShopItemModel& Model() const { return _model; }
    int Index() const { return _model.IndexOptions; }
    void UpdateComponentData(ShopItemModel model);

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void UpdateText();
    void UpdateGraphics();

    Ref<Image> _image;
    Ref<Label> _amountText;
    Ref<Label> _gemPriceText;
    Ref<Label> _cashPriceText;
    Ref<Label> _currencyText;
    Ref<Button> _buyButton;
    Ref<Node> _popularLabel;
    Ref<Node> _gemButtonInfo;
    Ref<Node> _cashButtonInfo;

    ShopItemModel _model;
};

}  // namespace pawlora
