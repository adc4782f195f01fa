/*
 * Lays out the sections of the shop page and keeps the marked tab in step with the scroll
 * position. CreateListItems gives each section a label and a list, and the labels then serve as
 * the anchors that scrolling is measured against. Control runs both ways: tapping a tab scrolls
 * the content to its section, and other scrolling marks the section near the top.
 * _isSectionChanging keeps the two apart, so sections passed during an animated scroll are not
 * marked.
 */
#include "meta/shop/ShopPresenter.h"

#include "app/localisation/LocalizableText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "meta/shop/ShopOffers.h"

namespace pawlora {

static const RegisterComponent<ShopPresenter> registerShopPresenter{"ShopPresenter"};

void ShopPresenter::Section::Describe(Fields& fields) {
    fields("kind", Kind);
    fields("tab", Tab);
    fields("marker", Marker);
}

void ShopPresenter::Describe(Fields& fields) {
    fields("section", _sections);
    fields("label", _labelTemplate);
    fields("scrollView", _scrollView);
    fields("selectedMarkerParent", _selectedMarkerParent);
    fields("unselectedMarkerParent", _unselectedMarkerParent);
    fields("scrollDuration", _scrollDuration);
    fields("selectionMargin", _selectionMargin);
}

void ShopPresenter::OnCreate() {
    for (const Section& section : _sections) {
        section.Tab->Clicked.Subscribe(*this, [this, kind = section.Kind] { OnButtonClick(kind); });
    }
    ChangeSelectedSection(ShopItemType::Coin);
    _scrollView->Scrolled.Subscribe(*this, &ShopPresenter::ScrollMoved);
}

std::vector<Ref<ShopItemsList>> ShopPresenter::CreateListItems() {
    std::vector<Ref<ShopItemsList>> lists;
    for (Section& section : _sections) {
        section.Label = _labelTemplate.Instantiate(_scrollView->Content());
        section.Label->GetInChildren<LocalizableText>()->SetIDS(ShopOffers::GetLabelText(section.Kind));
        lists.push_back(ShopItemsList::Create(_scrollView->Content(), {section.Kind, ShopType::Shop}));
        // Each pass overwrites this, so it ends as the list of the last section, which matches
        // _sections.back() in LateUpdate.
        _lastList = lists.back()->GetNode();
    }
    // Scroll targets are measured from where the labels lie, so the layout is brought up to date
    // before the caller gets the lists.
    Layout::Rebuild(_scrollView->Content());
    return lists;
}

// The last section takes a whole view, however short it is, so that it too can be scrolled to the top.
void ShopPresenter::LateUpdate() {
    if (!_lastList) return;
    // With a view 1200 high and a label of 80, the list takes at least 1120, and the two together
    // fill the view.
    _lastList->Get<LayoutElement>()->MinSize.y = _scrollView->Viewport().Size().y - _sections.back().Label->Size().y;
}

void ShopPresenter::OnButtonClick(ShopItemType kind) {
    if (kind != _selectedSection && !_isSectionChanging) AnimationScroll(kind);
}

// CreateListItems has to run first, since the target position is measured from the section's
// label.
void ShopPresenter::AnimationScroll(ShopItemType kind) {
    ChangeSelectedSection(kind);
    const auto section = std::ranges::find(_sections, kind, &Section::Kind);
    if (section == _sections.end()) return;
    _isSectionChanging = true;
    _scrollView->StopMovement();
    KillTweens(_scrollView->Content());
    AnchoredMoveYTo(_scrollView->Content(), GetPositionSection(*section), _scrollDuration).OnComplete([this] {
        _isSectionChanging = false;
    });
}

void ShopPresenter::ScrollMoved() {
    if (_isSectionChanging) return;
    const float y = _scrollView->Content().AnchoredPosition().y;
    const auto inView = std::ranges::find_if(_sections, [&](const Section& section) {
        // Scrolling may be reported before the labels exist, hence the null test. With a margin of
        // 100, a section at 400 matches while y is between 300 and 500. Where ranges overlap the
        // earlier section wins, and outside them the selection stays as it is.
        return section.Label && std::abs(GetPositionSection(section) - y) <= _selectionMargin;
    });
    if (inView != _sections.end() && inView->Kind != _selectedSection) ChangeSelectedSection(inView->Kind);
}

void ShopPresenter::ChangeSelectedSection(ShopItemType kind) {
    _selectedSection = kind;
    for (const Section& section : _sections) {
        section.Marker->SetParent(section.Kind == kind ? *_selectedMarkerParent : *_unselectedMarkerParent);
    }
}

float ShopPresenter::GetPositionSection(const Section& section) const {
    const float labelTop = section.Label->LocalPosition().y + section.Label->LocalRect().Max.y;
    // With the top of the content at 0 and the label's top edge at -410, the result is 410.
    return _scrollView->Content().LocalRect().Max.y - labelTop;
}

}  // namespace pawlora
