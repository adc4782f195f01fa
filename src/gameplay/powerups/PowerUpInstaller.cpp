/*
 * Tells how the settings shared by the power-up panels are read from XML, and binds them together
 * with the panel factory.
 */
#include "gameplay/powerups/PowerUpInstaller.h"

#include "gameplay/powerups/PowerUpsPanel.h"

namespace pawlora {

// Each string is the key of a value in the data, so renaming one means changing the XML as well,
// while members can be renamed freely.
void PowerUpInstaller::Settings::Describe(Fields& fields) {
    fields("panel", PowerUpsPanelTemplate);
    fields("selectionSound", PowerUpSelectionSound);
    fields("firstLockedText", LockedPowerUpIDS0);
    fields("laterLockedText", LockedPowerUpIDS1);
    fields("priceColor", NormalTextColor);
    fields("noEnergyPriceColor", NoEnergyTextColor);
    fields("lockedSprite", LockedSprite);
    fields("lockedSelectedSprite", LockedSelectedSprite);
    fields("lockSprite", LockRegularSymbolSprite);
    fields("readyLockSprite", LockReadyForStageUpSymbolSprite);
    fields("plusSprite", ActivePlusSymbolSprite);
    fields("inactivePlusSprite", InactivePlusSymbolSprite);
    fields("lockedSelectedStyle", LockedSelectedPowerUpMaterial);
    fields("lockedStyle", LockedUnselectedPowerUpMaterial);
    fields("infiniteElixirLevel", InfiniteElixirLevel);
}

void PowerUpInstaller::InstallBindings(Scope& scope) {
    // The file is read when the factory runs, not while binding.
    scope.BindFactory<Settings>([] { return std::make_unique<Settings>(LoadData<Settings>("Config/PowerUps.xml")); });
    scope.Bind<PowerUpsPanel::Factory>();
}

}  // namespace pawlora
