#pragma once

#include "meta/shop/ShopItemsList.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace pawlora {

/// The shop page: a section for each kind of goods in one scroll view, and tabs that follow the scrolling.
class ShopPresenter final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void LateUpdate() override;

    /// Builds the sections and answers their lists.
    std::vector<Ref<ShopItemsList>> CreateListItems();
    void AnimationScroll(ShopItemType kind);
    ShopItemType SelectedSection() const { return _selectedSection; }

private:
    struct Section {
        ShopItemType Kind{};
        Ref<Button> Tab;
        Ref<Node> Marker;
        Ref<Node> Label;

        void Describe(Fields& fields);
    };

    void OnButtonClick(ShopItemType kind);
    void ScrollMoved();
    void ChangeSelectedSection(ShopItemType kind);
    /// How far the content must be moved up to have the section at the top.
    float GetPositionSection(const Section& section) const;

    std::vector<Section> _sections;
    TemplateRef _labelTemplate;
    Ref<ScrollView> _scrollView;
    Ref<Node> _selectedMarkerParent;
    Ref<Node> _unselectedMarkerParent;
    float _scrollDuration = 0.5f;
    float _selectionMargin = 100;

    Ref<Node> _lastList;
    ShopItemType _selectedSection = ShopItemType::Coin;
    bool _isSectionChanging = false;
};

}  // namespace pawlora
