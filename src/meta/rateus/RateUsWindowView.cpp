/*
 * Runs the rating window from its opening animation to the way out. Construct has to come before
 * any click, as the handlers use the pointers it sets. Each button records its answer in
 * RateUsHistory and then goes through Leave, which reports the answer, closes the window and opens
 * the map.
 */
#include "meta/rateus/RateUsWindowView.h"

#include "app/config/AppSettings.h"
#include "app/windows/CommonWindowManager.h"
#include "board/session/SessionInfo.h"
#include "contracts/AnalyticsSignal.h"
#include "contracts/SceneSignals.h"
#include "contracts/WindowSignals.h"
#include "engine/platform/Device.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "meta/rateus/RateUsHistory.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"

namespace pawlora {

static const RegisterComponent<RateUsWindowView> registerRateUsWindowView{"RateUsWindowView"};

void RateUsWindowView::Describe(Fields& fields) {
    WindowView::Describe(fields);
    fields("laterButton", _laterButton);
    fields("rateNowButton", _rateNowButton);
    fields("heads", _heads);
    fields("leaves", _leaves);
    fields("headsStartY", _headsStartY);
    fields("leavesStartY", _leavesStartY);
}

void RateUsWindowView::Construct(RateUsHistory& history, PawloraLevelDataUtility& levels, LinkSettings& links,
                                 Device& device, SignalBus& signals) {
    // Only addresses are kept, so these objects must outlive the window; the store link is copied.
    _history = &history;
    _levels = &levels;
    _device = &device;
    _signals = &signals;
    _storeLink = links.Store;
}

void RateUsWindowView::Start() {
    WindowView::Start();
    _rateNowButton->Clicked.Subscribe(*this, &RateUsWindowView::OnRateNowButtonClick);
    _laterButton->Clicked.Subscribe(*this, &RateUsWindowView::OnRateLaterButtonClick);
    AnimateHeads();
}

void RateUsWindowView::AnimateHeads() {
    constexpr float Duration = 1.2f;
    // Both moves start together after 0.6 s and last 1.2 s, so the entrance is over at 1.8 s. With
    // From() the given Y is the starting point, not the end.
    Sequence(*this)
        .AppendInterval(0.6f)
        .Append(AnchoredMoveYTo(_heads, _headsStartY, Duration).From().Ease(Ease::OutBack))
        .Join(AnchoredMoveYTo(_leaves, _leavesStartY, Duration).From().Ease(Ease::OutBack));
}

void RateUsWindowView::OnRateNowButtonClick() {
    _device->OpenUrl(_storeLink, CommonWindowManager::ShowPageNotOpened);
    // Pressing the button counts as having rated, whether or not the page opens.
    _history->RecordRated();
    Leave("rate us");
}

void RateUsWindowView::OnRateLaterButtonClick() {
    _history->RecordPostponed(Time::LocalNow());
    Leave("later");
}

void RateUsWindowView::Leave(std::string answer) {
    AnalyticsSignal event{AnalyticsEventName::RATE_US, AnalyticsEventCategory::Lobby};
    event.AddParam("Click", std::move(answer)).AddParam("Board_id", _levels->GetCurrentLevelDescription());
    // Without a current session the event goes out with no Game_number.
    if (const SessionInfo* session = SessionInfo::current()) event.AddParam("Game_number", session->GameNumber());
    _signals->Fire(event);
    _signals->Fire(CloseWindowSignal{});
    _signals->Fire(OpenMapSceneSignal{});
}

}  // namespace pawlora
