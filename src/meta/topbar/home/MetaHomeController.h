#pragma once

#include "engine/core/RateLimit.h"
#include "meta/topbar/home/MetaHomePanel.h"

namespace engine {
class Pager;
}

namespace pawlora {

struct RequestedScene;
struct SceneData;
class UiManager;

/// Runs the home screen's row of pages, and tells the pages and the top bar which one is in view.
class MetaHomeController final : public Object, public IInitializable {
public:
    MetaHomeController(Pager& pager, RequestedScene& requestedScene, UiManager& uiManager, SignalBus& signals)
        : _pager(pager), _requestedScene(requestedScene), _uiManager(uiManager), _signals(signals) {}

    void Initialize() override;

    void AddPanelToSlider(const MetaHomePanel::Settings& page);
    void ChangePageTo(const SceneData& scene);
    /// Reports a tap on that page's tab.
    void SendAnalytics(int pageNumber);

private:
    void ShowTopBar();
    void OnPageChanged(int pageNumber);
    const MetaHomePanel::Settings* FindPage(int pageNumber) const;
    int OpeningPage() const;

    Pager& _pager;
    RequestedScene& _requestedScene;
    UiManager& _uiManager;
    SignalBus& _signals;
    std::vector<MetaHomePanel::Settings> _pages;
    Debounce _pageChange{0.2f};
    int _lastHandledPage = -1;
};

}  // namespace pawlora
