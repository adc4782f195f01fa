#pragma once

#include "contracts/Engine.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
class Particles;
}  // namespace engine

namespace pawlora {

class ProgressBar;

struct ProgressStateDescription {
    Sprite LevelBadge;
    Sprite ProgressBackground;
    Sprite ProgressFill;
    std::string TextMaterial;

    void Describe(Fields& fields);
};

struct PetProgressSettings {
    ProgressStateDescription RegularDescription;
    ProgressStateDescription LevelUpAvailDescription;
    ProgressStateDescription MaxLevelDescription;
};

/// Draws a pet's progress bar in one of three looks: collecting, ready to level up, and at the last level.
class PetProgressViewPresenter : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateLevel(int level);
    Tween UpdateLevelWithAnimation(int level);
    /// `need` is -1 at the last level.
    void UpdateCards(float cards, int need);
    /// 1 is the fill's own look; it is darker below that and glares above.
    void SetFillBrightness(float value);

private:
    void ShowLevelUpAvailable(bool available);
    void UpdateProgressState(const ProgressStateDescription& description);

    Ref<ProgressBar> _progressBar;
    Ref<Image> _backgroundImage;
    Ref<Image> _fillImage;
    Ref<Image> _levelBadgeImage;
    Ref<Image> _levelUpAvailImage;
    Ref<Label> _cardsAmount;
    Ref<Label> _levelNumber;
    Ref<Particles> _explosionParticle;
    PetProgressSettings _settings;
    Tween _levelUpAvailableSeq;
};

}  // namespace pawlora
