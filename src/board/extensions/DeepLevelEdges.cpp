/*
 * Keeps two edge markers lined up with the session's active area. Each level start launches a
 * routine that snaps both markers to their rows and then slides them frame by frame, so that they
 * follow when the area moves. The level end stops the routine and switches the markers off.
 */
#include "board/extensions/DeepLevelEdges.h"

#include "board/Project.h"
#include "board/field/FieldAssistant.h"
#include "board/field/SlotRenderer.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<DeepLevelEdges> registerDeepLevelEdges{"DeepLevelEdges"};

void DeepLevelEdges::Describe(Fields& fields) {
    fields("top", _top);
    fields("bottom", _bottom);
}

void DeepLevelEdges::Initialize() {
    Project::events().OnLevelStart.Subscribe(*this, [this] { StartRoutine(FollowActiveArea()); });
    Project::events().onLevelEnd.Subscribe(*this, &DeepLevelEdges::Hide);
}

Routine DeepLevelEdges::FollowActiveArea() {
    constexpr float cellsPerSecond = 9;
    if (const SlotRenderer* floor = FieldAssistant::main()->GetFieldRenderer())
        GetNode().SetLocalPosition({0, floor->GetNode().LocalPosition().y});
    MoveEdges(std::numeric_limits<float>::max());
    while (true) {
        co_yield NextFrame;
        MoveEdges(cellsPerSecond * Project::main()->slot_offset * Time::UnscaledDelta());
    }
}

void DeepLevelEdges::MoveEdges(float maxStep) {
    const auto approach = [maxStep](Node& edge, int row) {
        edge.SetLocalPosition(MoveTowards(edge.LocalPosition(), Vec2(0, row * Project::main()->slot_offset), maxStep));
    };
    // A slot of row 8 spans 8 to 9 offsets, so with up() at 8 the top edge goes to 9, while a
    // bottom row of 0 puts the lower edge at 0.
    const area window = SessionInfo::current()->activeArea;
    approach(*_top, window.up() + 1);
    approach(*_bottom, window.down());
}

void DeepLevelEdges::Hide() {
    StopAllRoutines();
    _top->SetActive(false);
    _bottom->SetActive(false);
}

}  // namespace pawlora
