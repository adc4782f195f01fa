/*
 * Links the tabs of a toggle group to a pager by index: a click moves the pager and reports the
 * page, and a page selected in the pager turns its tab on. After each frame's updates the
 * highlight is fitted to the chosen tab's width and placed by the pager's position.
 */
#include "meta/home/ToggleSelectionManager.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Pager.h"
#include "engine/ui/Toggle.h"
#include "meta/topbar/home/MetaHomeController.h"

namespace pawlora {

static const RegisterComponent<ToggleSelectionManager> registerToggleSelectionManager{"ToggleSelectionManager"};

void ToggleSelectionManager::Describe(Fields& fields) {
    fields("toggleGroup", _toggleGroup);
    fields("highlight", _highlight);
}

void ToggleSelectionManager::Construct(Pager& pager, MetaHomeController& home) {
    _pager = &pager;
    _toggles = _toggleGroup->Toggles();
    for (int page = 0; page < std::ssize(_toggles); ++page) {
        _toggles[page]->Clicked.Subscribe(*this, [&pager, &home, page] {
            pager.GoToPage(page);
            home.SendAnalytics(page);
        });
    }
    pager.ItemSelected.Subscribe(*this, [this](int page) { _toggles.at(page)->SetOn(true); });
}

void ToggleSelectionManager::LateUpdate() {
    const auto selected = std::ranges::find_if(_toggles, &Toggle::IsOn);
    _highlight->SetActive(selected != _toggles.end());
    if (selected == _toggles.end()) return;

    // The layout is rebuilt first, so that the width read next is this frame's.
    Layout::Rebuild(_toggleGroup->GetNode());
    const float width = (*selected)->GetNode().Size().x;
    // With 5 tabs and the pager at 2 this gives 2 / 4 = 0.5; a 200 wide tab in a 1000 wide bar
    // then puts the highlight at 400.
    const float swiped = InverseLerp(0, _toggles.size() - 1, _pager->Position());
    _highlight->SetSize({width, _highlight->Size().y});
    _highlight->SetAnchoredPosition({swiped * (GetNode().Size().x - width), _highlight->AnchoredPosition().y});
}

}  // namespace pawlora
