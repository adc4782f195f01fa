#pragma once

#include "contracts/Engine.h"
#include "contracts/SpeechBubbleSignals.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pawlora {

class LocalizableText;

/// The one bubble in which tutorials and power-ups talk to the player.
class SpeechBubble : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signals);
    void OnCreate() override;
    void OnEnable() override { _bubblePosition->SetScale(0); }

    /// It appears a frame later, so that the window opened by the same tap does not hide it again.
    void ShowSpeechBubble(const ShowSpeechBubbleSignal& signal);
    void AnimateOut();
    void Cover(const CoverSpeechBubbleSignal& signal);

private:
    void PopIn(const ShowSpeechBubbleSignal& signal);
    void TurnTongue(BubbleTonguePosition corner);

    Ref<Node> _bubblePosition;
    /// Drawn with its tongue at the bottom left. The icon and the text are inside it.
    Ref<Node> _bubbleImageObject;
    Ref<Image> _icon;
    Ref<Label> _iconText;
    Ref<LocalizableText> _description;
    Vec2 _defaultBubblePosition{0};
    bool _isCovered = false;
};

}  // namespace pawlora
