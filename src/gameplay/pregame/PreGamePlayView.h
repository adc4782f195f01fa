#pragma once

#include "app/audio/SoundCatalogue.h"
#include "contracts/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace pawlora {

class LocalizableText;
class ReactiveButton;

class PreGamePlayView : public Component {
public:
    void Describe(Fields& fields) override;

    /// "IDS_LESSON" or "IDS_LEVEL", which take the number.
    void SetLevelTitle(std::string_view ids);
    void SetLevelNumber(int number);
    void SetChapterBackground(std::string_view sprite);
    void PlayOpenGameplaySound() const;

    Tween AnimateArrowsIn();
    /// Reminds an idle player that there are other pets.
    void StartArrowsPulsing();
    void StopArrowsPulsing() { _buttonPulsingSequence.Rewind(); }

    Ref<ReactiveButton> PlayLevelButton;
    Ref<Button> ExitPanelButton;
    Ref<Button> NextCellButton;
    Ref<Button> PrevCellButton;

private:
    Ref<LocalizableText> _levelNumberText;
    Ref<Image> _chapterBackgroundImage;
    SoundName _openGameplaySound;
    Sequence _buttonPulsingSequence;
};

}  // namespace pawlora
