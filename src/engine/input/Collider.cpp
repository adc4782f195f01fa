/*
 * Keeps the enabled colliders in one list per run, which OnEnable and OnDisable maintain, and
 * answers a query by testing each of them against the point.
 */
#include "engine/input/Collider.h"

#include "engine/core/PerRun.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

struct RunningColliders {
    std::vector<Ref<Collider>> All;
};

const RegisterComponent<Collider> registerCollider{"Collider"};

}  // namespace

Node* Collider::At(Vec2 point) {
    Node* top = nullptr;
    for (const Ref<Collider>& collider : PerRun<RunningColliders>().All) {
        if (!collider || !collider->Contains(point)) continue;
        Node& node = collider->GetNode();
        // With >=, the collider that was enabled later wins among equal sortings.
        if (!top || node.EffectiveSorting() >= top->EffectiveSorting()) top = &node;
    }
    return top;
}

void Collider::Describe(Fields& fields) {
    fields("size", Size);
}

void Collider::OnEnable() {
    PerRun<RunningColliders>().All.emplace_back(this);
}

void Collider::OnDisable() {
    std::erase(PerRun<RunningColliders>().All, this);
}

bool Collider::Contains(Vec2 point) const {
    // Both components must be zero to select the node's rectangle; {0, 5} counts as a size of its
    // own.
    return Covers(GetNode(), Size == Vec2(0) ? GetNode().LocalRect() : Rect::Around(Vec2(0), Size), point);
}

}  // namespace engine
