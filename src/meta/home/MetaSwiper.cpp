/*
 * Fills the pager with pages and a container with switchers at start, then ties the two together
 * by page index. A page change in the pager activates the switcher numbered by its x, and a
 * changed or clicked switcher sends the pager to that column in row 0.
 */
#include "meta/home/MetaSwiper.h"

#include "app/widgets/controls/Switcher.h"
#include "app/widgets/scrolling/PageScrollSnap.h"

namespace pawlora {

static const RegisterComponent<MetaSwiper> registerMetaSwiper{"MetaSwiper"};

void MetaSwiper::Describe(Fields& fields) {
    fields("pager", _pager);
    fields("switcherGroup", _switcherGroup);
    fields("switcherContainer", _switcherContainer);
    fields("startPage", _startPage);
    fields("pages", _pageTemplates);
    fields("switchers", _switcherTemplates);
}

void MetaSwiper::Start() {
    for (const TemplateRef& page : _pageTemplates) _pager->AddItem(page.Instantiate(GetNode()));
    for (int page = 0; page < std::ssize(_switcherTemplates); ++page) AddSwitcher(_switcherTemplates[page], page);

    _pager->OnPageChanged.Subscribe(*this, [this](glm::ivec2 page) { _switcherGroup->ActiveSwitcher(page.x); });
    _switcherGroup->OnActiveSwitcherChanged.Subscribe(*this, [this](int page) { _pager->GoToPage(page, 0); });
    // Comes after both subscriptions, so a page change this jump reports also reaches the switcher
    // group.
    _pager->GoToPage(_startPage, 0, true);
}

void MetaSwiper::AddSwitcher(const TemplateRef& source, int page) {
    const auto switcher = source.Instantiate<Switcher>(*_switcherContainer);
    switcher->SetGroup(_switcherGroup);
    switcher->OnClick([pager = _pager, page] { pager->GoToPage(page, 0); });
}

}  // namespace pawlora
