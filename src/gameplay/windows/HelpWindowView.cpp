/*
 * One button asks for the help window by signal and reports the tap to analytics; the window's own
 * button asks for closing in the same way. The two classes do not call each other and meet only
 * through the signal bus.
 */
#include "gameplay/windows/HelpWindowView.h"

#include "board/session/SessionInfo.h"
#include "contracts/AnalyticsEventName.h"
#include "contracts/AnalyticsSignal.h"
#include "contracts/WindowSignals.h"
#include "engine/ui/Button.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"

namespace pawlora {

static const RegisterComponent<HelpButton> registerHelpButton{"HelpButton"};
static const RegisterComponent<HelpWindowView> registerHelpWindow{"HelpWindowView"};

void HelpButton::Describe(Fields& fields) {
    fields("button", _helpButton);
}

void HelpButton::Construct(SignalBus& signals, PawloraLevelDataUtility& levels) {
    _signals = &signals;
    _levels = &levels;
    _helpButton->Clicked.Subscribe(*this, &HelpButton::OnGotItButtonClick);
}

void HelpButton::OnGotItButtonClick() {
    // Once the target is complete, a tap neither opens the window nor is reported. The handler
    // needs a current session.
    if (SessionInfo::current()->IsCompleteTarget()) return;

    _signals->Fire(ShowWindowSignal{WindowType::HELP_WINDOW});
    _signals->Fire(AnalyticsSignal{AnalyticsEventName::HELP, AnalyticsEventCategory::Game}.AddParam(
        "Board_id", _levels->GetCurrentLevelDescription()));
}

void HelpWindowView::Describe(Fields& fields) {
    WindowView::Describe(fields);
    fields("gotItButton", _gotItButton);
}

void HelpWindowView::Construct(SignalBus& signals) {
    // The capture refers to the bus itself, so the bus must outlive this subscription.
    _gotItButton->Clicked.Subscribe(*this, [&signals] { signals.Fire<CloseWindowSignal>(); });
}

}  // namespace pawlora
