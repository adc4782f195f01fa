#pragma once

#include "contracts/Engine.h"
#include "contracts/ProxyCreationParameters.h"

namespace pawlora {

class ShopItemsListBase;
class ShopItemsListPresenter;

/// A list of offers of one kind, as the shop page or a proxy shop holds it.
class ShopItemsList final : public Installer {
public:
    static Ref<ShopItemsList> Create(Node& parent, const ShopListCreationParameters& parameters);
    static Ref<ShopItemsList> CreateForProxy(Node& parent, const ProxyCreationParameters& parameters);

    /// Whether an offer has been tapped since this was last asked.
    bool TakeButtonInteraction();
    const std::optional<ShopItemBaseData>& GetLastClickedItem() const;

    void Describe(Fields& fields) override;
    void InstallBindings(Scope& scope) override;
    void Construct(ShopItemsListBase& logic) { _logic = &logic; }

private:
    Ref<ShopItemsListPresenter> _view;
    ShopItemsListBase* _logic = nullptr;
};

}  // namespace pawlora
