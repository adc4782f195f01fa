/*
 * Shows what the controller tells it and animates the two arrows. The buttons are public, so that
 * the controller can listen to them directly. The pulsing sequence is built on first use, then
 * rewound and restarted as the player stops and starts moving through the pets.
 */
#include "gameplay/pregame/PreGamePlayView.h"

#include "app/audio/AudioAssistant.h"
#include "app/localisation/LocalizableText.h"
#include "app/widgets/animation/CommonTweenAnimations.h"
#include "app/widgets/controls/ReactiveButton.h"
#include "engine/render/Image.h"

namespace pawlora {

static const RegisterComponent<PreGamePlayView> registerPreGamePlayView{"PreGamePlayView"};

void PreGamePlayView::Describe(Fields& fields) {
    fields("levelNumberText", _levelNumberText);
    fields("background", _chapterBackgroundImage);
    fields("playButton", PlayLevelButton);
    fields("exitButton", ExitPanelButton);
    fields("nextButton", NextCellButton);
    fields("previousButton", PrevCellButton);
    fields("playSound", _openGameplaySound);
}

void PreGamePlayView::SetLevelTitle(std::string_view ids) {
    _levelNumberText->SetIDS(ids);
}

void PreGamePlayView::SetLevelNumber(int number) {
    // Fills the first placeholder of the text that SetLevelTitle chose.
    _levelNumberText->SetParameter(0, std::to_string(number));
}

void PreGamePlayView::SetChapterBackground(std::string_view sprite) {
    _chapterBackgroundImage->SetSprite(sprite);
}

void PreGamePlayView::PlayOpenGameplaySound() const {
    AudioAssistant::Shot(_openGameplaySound);
}

Tween PreGamePlayView::AnimateArrowsIn() {
    const Sequence arrows(*this);
    for (const Ref<Button>& arrow : {NextCellButton, PrevCellButton}) {
        // The scale is set at once, not by the tween, so the arrows aren't seen at full size
        // before the show begins.
        arrow->GetNode().SetScale(0);
        arrows.Join(ScaleTo(arrow, 1, 0.5f).Ease(Ease::OutBack, 5));
    }
    return arrows;
}

void PreGamePlayView::StartArrowsPulsing() {
    // An existing sequence is played again from its start; building another would leave two of
    // them scaling the same arrows.
    if (_buttonPulsingSequence.IsActive()) return _buttonPulsingSequence.Restart();
    _buttonPulsingSequence = Sequence(*this);
    for (const Ref<Button>& arrow : {NextCellButton, PrevCellButton}) {
        _buttonPulsingSequence.Join(CommonTweenAnimations::AnimatePulsing(arrow, 5, 0.2f, 1));
    }
    // Loops without end, and is kept alive because StopArrowsPulsing only rewinds it.
    _buttonPulsingSequence.Loops(-1).KeepAlive();
}

}  // namespace pawlora
