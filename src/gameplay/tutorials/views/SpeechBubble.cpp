/*
 * Answers three signals that show, hide and cover one bubble. A show signal waits a frame, then
 * fills in the content, places the bubble, turns its picture and scales it up from nothing. Two
 * separate states decide what the player sees: the scale says whether the bubble is out, and the
 * node's active flag whether something covers it.
 */
#include "gameplay/tutorials/views/SpeechBubble.h"

#include "app/localisation/LocalizableText.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<SpeechBubble> registerSpeechBubble{"SpeechBubble"};

constexpr float PopSeconds = 0.2f;

void SpeechBubble::Describe(Fields& fields) {
    fields("bubble", _bubblePosition);
    fields("bubbleImage", _bubbleImageObject);
    fields("icon", _icon);
    fields("iconText", _iconText);
    fields("description", _description);
}

void SpeechBubble::Construct(SignalBus& signals) {
    signals.Subscribe<ShowSpeechBubbleSignal>(*this, &SpeechBubble::ShowSpeechBubble);
    signals.Subscribe<HideSpeechBubbleSignal>(*this, &SpeechBubble::AnimateOut);
    signals.Subscribe<CoverSpeechBubbleSignal>(*this, &SpeechBubble::Cover);
}

void SpeechBubble::OnCreate() {
    // Taken before PopIn can move the node, as the place to use when a signal gives no position.
    _defaultBubblePosition = _bubblePosition->AnchoredPosition();
}

void SpeechBubble::ShowSpeechBubble(const ShowSpeechBubbleSignal& signal) {
    // The signal is captured by value, because the reference may be gone by the next frame.
    OnNextFrame([this, signal] { PopIn(signal); });
}

void SpeechBubble::PopIn(const ShowSpeechBubbleSignal& signal) {
    _icon->SetSprite(signal.Sprite);
    _icon->GetNode().SetActive(!signal.Sprite.empty());
    _iconText->SetText(signal.IconText);
    _description->SetParameter(0, signal.IconText);
    _description->SetIDS(signal.Text);

    // The drop goes down from the anchor: 100 percent of a node 800 high gives (0, -800), and 0
    // keeps the default place.
    const float drop = signal.BubblePositionPercent / 100 * GetNode().Size().y;
    _bubblePosition->SetAnchoredPosition(drop == 0 ? _defaultBubblePosition : Vec2(0, -drop));
    TurnTongue(signal.BubbleTonguePosition);

    // A shrink still running would go on writing the scale and fight the growth.
    KillTweens(*_bubblePosition);
    _bubblePosition->SetScale(0);
    ScaleTo(_bubblePosition, 1, PopSeconds);
}

/// The picture is mirrored, and what is inside it mirrored back.
void SpeechBubble::TurnTongue(BubbleTonguePosition corner) {
    using enum BubbleTonguePosition;
    // UpperRight gives (-1, -1). The same factors on the icon and the text multiply with these to
    // 1, so both read normally.
    const Vec2 mirror(corner == BottomRight || corner == UpperRight ? -1 : 1,
                      corner == UpperLeft || corner == UpperRight ? -1 : 1);
    _bubbleImageObject->SetScale(mirror);
    _icon->GetNode().SetScale(mirror);
    _description->GetNode().SetScale(mirror);
}

/// Unseen, it goes at once, so that it does not shrink before the player's eyes when it is no longer covered.
void SpeechBubble::AnimateOut() {
    KillTweens(*_bubblePosition);
    if (_isCovered) return _bubblePosition->SetScale(0);
    ScaleTo(_bubblePosition, 0, PopSeconds);
}

void SpeechBubble::Cover(const CoverSpeechBubbleSignal& signal) {
    _isCovered = signal.Covered;
    _bubblePosition->SetActive(!_isCovered);
}

}  // namespace pawlora
