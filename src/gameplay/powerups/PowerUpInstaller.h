#pragma once

#include <string>

#include "app/audio/SoundCatalogue.h"
#include "app/localisation/LocalizationManager.h"
#include "contracts/Engine.h"
#include "engine/render/Sprite.h"

namespace pawlora {

struct PowerUpInstaller {
    /// What all power-up panels share.
    struct Settings {
        TemplateRef PowerUpsPanelTemplate;
        SoundName PowerUpSelectionSound;
        /// Why the first button, and why a later one, is locked.
        TextKey LockedPowerUpIDS0;
        TextKey LockedPowerUpIDS1;
        Color NormalTextColor = Color::White();
        Color NoEnergyTextColor{210 / 255.0f, 109 / 255.0f, 157 / 255.0f, 1};
        Sprite LockedSprite;
        Sprite LockedSelectedSprite;
        Sprite LockRegularSymbolSprite;
        Sprite LockReadyForStageUpSymbolSprite;
        Sprite ActivePlusSymbolSprite;
        Sprite InactivePlusSymbolSprite;
        /// The text styles of the level on a locked button.
        std::string LockedSelectedPowerUpMaterial;
        std::string LockedUnselectedPowerUpMaterial;
        /// The lesson that introduces power-ups, in which they cost nothing.
        int InfiniteElixirLevel = 0;

        void Describe(Fields& fields);
    };

    /// Binds the settings and `PowerUpsPanel::Factory`.
    static void InstallBindings(Scope& scope);
};

}  // namespace pawlora
