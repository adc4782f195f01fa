/*
 * Ties the names used in the configuration to the members of a dialog, and of the set of dialogs.
 */
#include "app/windows/CommonWindowDefinition.h"

#include "app/localisation/LocalizationManager.h"

namespace pawlora {

// Covers what can be written as data. Callbacks, the price and its icon, the extra text parameter
// and the back key handling are left for code to set.
void CommonWindowDefinition::Describe(Fields& fields) {
    fields("header", HeaderIds);
    fields("text", TextDescriptionIds);
    // The caption key alone stands for the button, since IsAssigned looks at nothing else.
    fields("singleButton", SingleButton.Ids);
    fields("confirmButton", ConfirmButton.Ids);
    fields("cancelButton", CancelButton.Ids);
    fields("icon", Icon);
    fields("showExitButton", ShowExitWindowButton);
    fields("showPrice", ShowPrice);
    fields("topBarAboveOverlay", IsTopBarPanelAboveOverlay);
}

void CommonWindowSettings::Describe(Fields& fields) {
    fields("noConnection", NoConnectionWindow);
    fields("quitGame", QuitGameWindow);
    fields("logout", LogoutWindow);
    fields("logoutSuccessful", LogoutSuccessfulWindow);
    fields("loginSuccessful", LoginSuccessfulWindow);
    fields("loginUnfinished", LoginUnfinishedWindow);
    fields("confirmShopTransaction", ConfirmShopTransactionWindow);
    fields("completeShopTransaction", CompleteShopTransactionWindow);
    fields("notEnoughGemsShopTransaction", NotEnoughGemsShopTransactionWindow);
    fields("levelRefused", LevelRefusedWindow);
    fields("purchasesUnavailable", PurchasesUnavailableWindow);
    fields("pageNotOpened", PageNotOpenedWindow);
}

}  // namespace pawlora
