/*
 * Ties the fields of a tutorial and its steps to the names they have in a data file, which is how
 * loading fills the structs. The names are part of the file format, so renaming one here stops
 * existing files from filling that field. ManualTarget has no name, as the controller sets it when
 * a tutorial is asked for.
 */
#include "gameplay/tutorials/TutorialData.h"

namespace pawlora {

namespace {

// Reads the cells as pairs of floats and cuts them to whole numbers, so (3.0, 4.0) becomes (3, 4).
// They are appended: what the list already holds stays.
void DescribeSlots(Fields& fields, std::string_view name, std::vector<int2>& slots) {
    std::vector<Vec2> cells;
    fields(name, cells);
    for (const Vec2 cell : cells) slots.emplace_back(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

}  // namespace

void TutorialStepData::Describe(Fields& fields) {
    fields("signalBefore", SignalToCallBefore);
    fields("signalAfter", SignalToCallAfter);
    fields("delayBefore", DelaySecondsBeforeStep);
    fields("delayAfter", DelaySecondsAfterStep);
    fields("showBubble", IsSpeechBubbleShown);
    fields("text", SpeechBubbleContentIDS);
    fields("bubbleAt", PositionByPercentFromTop);
    fields("hideBubbleAfter", HideSpeechBubbleAfterStep);
    fields("with", InteractWith);
    fields("action", RequiredAction);
    fields("showPointer", IsPointerShown);
    fields("dim", IsFadingOutBeforeStep);
    fields("undimAfter", IsFadingInAfterStep);
    fields("waitAfterTap", IsWaitingAfterUIAction);
    fields("group", GroupToInteractWith);
    DescribeSlots(fields, "highlight", HighlightedSlots);
    DescribeSlots(fields, "pointer", PointerSlots);
}

void TutorialData::Describe(Fields& fields) {
    fields("trigger", TriggerType);
    fields("enabled", IsEnabled);
    fields("level", ShowOnLevel);
    fields("id", Id);
    fields("step", Steps);
}

}  // namespace pawlora
