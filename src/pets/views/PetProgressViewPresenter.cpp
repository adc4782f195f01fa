/*
 * Draws the level badge, the bar and its card count, and swaps sprites and text styles to match
 * the state. UpdateCards is the centre: from the count and the need it works out which of the
 * three looks applies, and it can be called at each step of a running animation. The level number
 * and the fill's brightness are set apart from it, so they can be animated on their own.
 */
#include "pets/views/PetProgressViewPresenter.h"

#include "app/widgets/animation/CommonTweenAnimations.h"
#include "app/widgets/controls/ProgressBar.h"
#include "engine/animation/Particles.h"
#include "engine/text/Label.h"
#include "pets/rules/PetCollectionUtility.h"

namespace pawlora {

static const RegisterComponent<PetProgressViewPresenter> registerPetProgressViewPresenter{"PetProgressViewPresenter"};

void ProgressStateDescription::Describe(Fields& fields) {
    fields("badge", LevelBadge);
    fields("background", ProgressBackground);
    fields("fill", ProgressFill);
    fields("textStyle", TextMaterial);
}

void PetProgressViewPresenter::Describe(Fields& fields) {
    fields("progressBar", _progressBar);
    fields("backgroundImage", _backgroundImage);
    fields("fillImage", _fillImage);
    fields("levelBadgeImage", _levelBadgeImage);
    fields("levelUpAvailImage", _levelUpAvailImage);
    fields("cardsAmount", _cardsAmount);
    fields("levelNumber", _levelNumber);
    fields("explosionParticle", _explosionParticle);
    fields("regular", _settings.RegularDescription);
    fields("levelUpAvailable", _settings.LevelUpAvailDescription);
    fields("maxLevel", _settings.MaxLevelDescription);
}

void PetProgressViewPresenter::UpdateLevel(int level) {
    _levelNumber->SetText(std::to_string(level));
}

Tween PetProgressViewPresenter::UpdateLevelWithAnimation(int level) {
    // The number changes when the sequence gets here, not when it is built. The particles wait
    // until the badge's punch is over.
    return Sequence(*this)
        .AppendCallback([this, level] { UpdateLevel(level); })
        .Append(PunchScale(_levelBadgeImage, Vec2(0.7f), 0.5f, 0))
        .AppendCallback([this] { _explosionParticle->Play(); });
}

void PetProgressViewPresenter::UpdateCards(float cards, int need) {
    // The marker for the last level is negative, so any count would pass as enough; it is ruled
    // out before the comparison.
    const bool isMaxLevel = need == PetCollectionUtility::NoNextLevel;
    // Animated counts have fractions: 9.9 of 10 is cut to 9 and not ready, and 10 is.
    const bool canLevelUp = !isMaxLevel && static_cast<int>(cards) >= need;
    // At the last level there is no need to measure against, so 1 of 1 fills the bar.
    _progressBar->SetMaxValue(isMaxLevel ? 1 : static_cast<float>(need));
    _progressBar->SetCurrentProgress(isMaxLevel ? 1 : cards);
    // Without cards, not even the part under the badge shows.
    _fillImage->SetEnabled(isMaxLevel || cards > 0);
    ShowLevelUpAvailable(canLevelUp);
    if (isMaxLevel) {
        _cardsAmount->SetText("MAX");
        UpdateProgressState(_settings.MaxLevelDescription);
    } else {
        UpdateProgressState(canLevelUp ? _settings.LevelUpAvailDescription : _settings.RegularDescription);
    }
}

void PetProgressViewPresenter::SetFillBrightness(float value) {
    // Splits the value in two: up to 1 it darkens the colour, and what is above 1 becomes flash.
    // So 0.2 gives shade 0.2 and flash 0, while 2 gives shade 1 and flash 1.
    const float shade = std::min(value, 1.0f);
    _fillImage->SetColor({shade, shade, shade});
    _fillImage->SetFlash(value - shade);
}

void PetProgressViewPresenter::ShowLevelUpAvailable(bool available) {
    Node& arrow = _levelUpAvailImage->GetNode();
    _levelUpAvailImage->SetEnabled(available);
    // The old pulse ends before anything else, so two never pull at the arrow together, and a
    // hidden arrow has none.
    _levelUpAvailableSeq.Kill();
    if (!available) return;
    // A pulse that was cut short can leave the arrow moved or stretched, so height and scale are
    // reset before the next one starts. The sideways place is kept.
    arrow.SetAnchoredPosition({arrow.AnchoredPosition().x, 0});
    arrow.SetScale(1);
    _levelUpAvailableSeq = CommonTweenAnimations::AnimateStrechingPulse(arrow);
}

void PetProgressViewPresenter::UpdateProgressState(const ProgressStateDescription& description) {
    _fillImage->SetSprite(description.ProgressFill);
    _backgroundImage->SetSprite(description.ProgressBackground);
    _levelBadgeImage->SetSprite(description.LevelBadge);
    _cardsAmount->SetStyle(description.TextMaterial);
    _levelNumber->SetStyle(description.TextMaterial);
}

}  // namespace pawlora
