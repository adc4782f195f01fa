#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/Kit.h"
#include "contracts/Engine.h"
#include "contracts/UIGroup.h"

namespace pawlora {

enum class TriggerType { LevelStart, ManuallyWithId };

enum class InteractionTarget {
    UIGroup,
    Board,
    NextStepSignal,             ///< The step ends when another screen says so.
    InjectRuntimeObjectSignal,  ///< Reserved: no step logic plays it.
};

enum class InteractionType { Tap, DoubleTap, TapAnywhere, Swap, PowerUpUsage, Nothing };

/// The signals that a step may fire, by the names of their records.
enum class TutorialSignal { AddElixirSignal };

struct TutorialStepData {
    std::optional<TutorialSignal> SignalToCallBefore;
    std::optional<TutorialSignal> SignalToCallAfter;
    /// Taps are swallowed during both delays.
    float DelaySecondsBeforeStep = 0;
    float DelaySecondsAfterStep = 0;

    bool IsSpeechBubbleShown = true;
    std::string SpeechBubbleContentIDS;
    /// 0 is the bubble's usual place.
    float PositionByPercentFromTop = 0;
    bool HideSpeechBubbleAfterStep = true;

    InteractionTarget InteractWith = InteractionTarget::UIGroup;
    InteractionType RequiredAction = InteractionType::Tap;
    bool IsPointerShown = true;
    bool IsFadingOutBeforeStep = true;
    bool IsFadingInAfterStep = true;
    bool IsWaitingAfterUIAction = true;

    UIGroup GroupToInteractWith = UIGroup::None;
    /// The slots that stay lit. All others take no hits, so list every one that the move must reach.
    std::vector<int2> HighlightedSlots;
    /// Where the hand taps, or the two ends of its swipe. Only these take input.
    std::vector<int2> PointerSlots;

    void Describe(Fields& fields);
};

/// One file under resources/Tutorials; docs/tutorials.md has the format.
struct TutorialData {
    pawlora::TriggerType TriggerType = pawlora::TriggerType::LevelStart;
    bool IsEnabled = true;
    int ShowOnLevel = 0;
    std::string Id;
    std::vector<TutorialStepData> Steps;
    /// As given by whoever asked for the tutorial last.
    Ref<Node> ManualTarget;

    void Describe(Fields& fields);
};

}  // namespace pawlora
