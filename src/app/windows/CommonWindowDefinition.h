#pragma once

#include <functional>
#include <string>

#include "app/localisation/LocalizationManager.h"
#include "app/windows/WindowView.h"

namespace pawlora {

struct ButtonDescription {
    TextKey Ids{};                    ///< The key of its caption. Without one the dialog has no such button.
    std::function<void()> OnClick{};  ///< Without one the button closes the dialog.

    bool IsAssigned() const { return !Ids.empty(); }
};

/// What a dialog shows and does.
struct CommonWindowDefinition {
    std::string Icon{};  ///< A sprite's name, or empty.
    TextKey HeaderIds{};
    TextKey TextDescriptionIds{};
    std::string TextDescriptionExtraParameter{};
    bool ShowExitWindowButton = false;
    ButtonDescription SingleButton{};
    ButtonDescription ConfirmButton{};
    ButtonDescription CancelButton{};
    bool ShowPrice = false;  ///< On the single button.
    std::string Price{};
    std::string PriceIcon{};
    bool IsTopBarPanelAboveOverlay = false;
    std::function<void()> OnCloseWindow{};  ///< When the close button is pressed; not on the back key.
    std::function<void()> OnClosed{};       ///< When the dialog has gone, however it was closed.
    pawlora::BackButtonHandlingType BackButtonHandlingType = pawlora::BackButtonHandlingType::Default;

    void Describe(Fields& fields);
};

/// The dialogs of Config/CommonWindows.xml.
struct CommonWindowSettings {
    CommonWindowDefinition NoConnectionWindow;
    CommonWindowDefinition QuitGameWindow;
    CommonWindowDefinition LogoutWindow;
    CommonWindowDefinition LogoutSuccessfulWindow;
    CommonWindowDefinition LoginSuccessfulWindow;
    CommonWindowDefinition LoginUnfinishedWindow;
    CommonWindowDefinition ConfirmShopTransactionWindow;
    CommonWindowDefinition CompleteShopTransactionWindow;
    CommonWindowDefinition NotEnoughGemsShopTransactionWindow;
    CommonWindowDefinition LevelRefusedWindow;
    CommonWindowDefinition PurchasesUnavailableWindow;
    CommonWindowDefinition PageNotOpenedWindow;

    void Describe(Fields& fields);
};

}  // namespace pawlora
