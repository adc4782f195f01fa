#pragma once

#include "meta/shop/ShopPresenter.h"
#include "meta/topbar/home/MetaHomePanel.h"

namespace pawlora {

class ShopAnalytics;

/// Builds the shop page and reports each visit to it.
class ShopController final : public MetaHomePanelFocusOperation {
public:
    void Describe(Fields& fields) override { fields("view", _view); }
    void Construct(ShopAnalytics& analytics, SignalBus& signals);

    void OnFocus() override;
    void OnLostFocus() override;

private:
    Ref<ShopPresenter> _view;
    ShopAnalytics* _analytics = nullptr;
    std::vector<Ref<ShopItemsList>> _lists;
};

}  // namespace pawlora
