/*
 * Collects the home pages as they arrive, keeps the pager on the page to open, and reacts when
 * another page comes into view. Initialize listens to the pager, refreshes the counters and brings
 * in the top bar half a second later. A page change passes through a debounce to OnPageChanged,
 * which fades the chests and moves the focus.
 */
#include "meta/topbar/home/MetaHomeController.h"

#include "app/scenes/ProjectScene.h"
#include "app/windows/UiManager.h"
#include "contracts/AnalyticsSignal.h"
#include "contracts/TopBarSignals.h"
#include "engine/ui/Pager.h"

namespace pawlora {

void MetaHomeController::Initialize() {
    _pager.ItemSelected.Subscribe(*this,
                                  [this](int page) { _pageChange.Request([this, page] { OnPageChanged(page); }); });
    _signals.Fire(UpdateCountersSignal{});
    After(0.5f, [this] { ShowTopBar(); });
}

void MetaHomeController::ShowTopBar() {
    _signals.Fire(ShowTopBarPanelSignal{});
    // After a restart the pre-game window is open by now, and the bar would cover its title.
    if (!_uiManager.IsWindowActive()) _signals.Fire(TopBarPanelOverlayPositionSignal{.IsAboveOverlay = true});
}

void MetaHomeController::AddPanelToSlider(const MetaHomePanel::Settings& page) {
    _pages.push_back(page);
    _pager.AddPage(*page.Panel, page.Index);
    // The page to open on may be yet to come.
    const int opening = OpeningPage();
    // With only page 0 added and page 2 to open on, the count is raised to 3 so that the jump has
    // a slot to go to. The count is never lowered.
    _pager.SetCount(std::max(_pager.Count(), opening + 1));
    _pager.JumpToPage(opening);
}

int MetaHomeController::OpeningPage() const {
    return _requestedScene.HomePage();
}

void MetaHomeController::ChangePageTo(const SceneData& scene) {
    _pager.GoToPage(scene.Index);
}

void MetaHomeController::SendAnalytics(int pageNumber) {
    const MetaHomePanel::Settings* page = FindPage(pageNumber);
    if (!page) return;
    AnalyticsSignal event{AnalyticsEventName::LOBBY_TAP, AnalyticsEventCategory::Navigation};
    _signals.Fire(event.AddParam("Action", page->Description.Name));
}

void MetaHomeController::OnPageChanged(int pageNumber) {
    const MetaHomePanel::Settings* page = FindPage(pageNumber);
    // The number is stored even if no page has it, and the next change then finds no previous page
    // to take the focus from. The initial -1 works the same way.
    const MetaHomePanel::Settings* previous = FindPage(std::exchange(_lastHandledPage, pageNumber));
    if (!page || page == previous) return;

    const auto fadeChest = [this](ChestType chest, bool shown) {
        const auto type = shown ? TopBarPanelVisibleType::Show : TopBarPanelVisibleType::Hide;
        _signals.Fire(TopBarPanelChestVisibleSignal{.IsChestShown = type, .IsAnimated = true, .ChestType = chest});
    };
    fadeChest(ChestType::ANIMAL_CHEST, page->Description.ShowTopBarAnimalChest);
    fadeChest(ChestType::STAR_CHEST, page->Description.ShowTopBarStarChest);
    if (page->PanelFocusOperation) page->PanelFocusOperation->OnFocus();
    if (previous && previous->PanelFocusOperation) previous->PanelFocusOperation->OnLostFocus();
}

// The result points into _pages, so it holds only until another page is added. If two pages share
// an index, the one added first is found.
const MetaHomePanel::Settings* MetaHomeController::FindPage(int pageNumber) const {
    const auto found = std::ranges::find(_pages, pageNumber, &MetaHomePanel::Settings::Index);
    return found == _pages.end() ? nullptr : &*found;
}

}  // namespace pawlora
