/*
 * Switches one node on and off as block and unblock signals arrive on the bus, from Construct
 * onwards.
 */
#include "app/windows/BlockInputScreen.h"

#include "contracts/WindowSignals.h"

namespace pawlora {

static const RegisterComponent<BlockInputScreen> registerBlockInputScreen{"BlockInputScreen"};

void BlockInputScreen::Construct(SignalBus& signalBus) {
    signalBus.Subscribe<BlockInputScreenSignal>(*this, &BlockInputScreen::Block);
    signalBus.Subscribe<UnblockInputScreenSignal>(*this, &BlockInputScreen::Unblock);
}

}  // namespace pawlora
