/*
 * Asks over the signal bus for the window to be closed when either of its two buttons is clicked.
 */
#include "meta/home/NoMoreSegmentWindow.h"

#include "contracts/WindowSignals.h"
#include "engine/ui/Button.h"

namespace pawlora {

static const RegisterComponent<NoMoreSegmentWindow> registerNoMoreSegmentWindow{"NoMoreSegmentWindow"};

void NoMoreSegmentWindow::Describe(Fields& fields) {
    WindowView::Describe(fields);
    fields("closeButton", _closeButton);
    fields("okButton", _okButton);
}

void NoMoreSegmentWindow::Construct(SignalBus& signals) {
    for (const Ref<Button>& button : {_closeButton, _okButton}) {
        // The bus is held by reference, so it must outlive these subscriptions.
        button->Clicked.Subscribe(*this, [&signals] { signals.Fire(CloseWindowSignal{}); });
    }
}

}  // namespace pawlora
