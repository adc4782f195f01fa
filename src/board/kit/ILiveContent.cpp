/*
 * Keeps the list of live objects in step with their lives: registering appends an object once it
 * is initialized, and retiring takes it out, whether it was killed or destroyed with its node.
 */
#include "board/kit/ILiveContent.h"

#include "engine/core/PerRun.h"

namespace Morvik::GameCore {
namespace {

struct LiveList {
    std::vector<ILiveContent*> Objects;
};

std::vector<ILiveContent*>& Live() {
    return engine::PerRun<LiveList>().Objects;
}

}  // namespace

const std::vector<ILiveContent*>& ILiveContent::all() {
    return Live();
}

void ILiveContent::KillEverything() {
    while (!Live().empty()) Live().front()->Kill();
}

void ILiveContent::Kill() {
    Retire();
    if (!IsDestroyed()) GetNode().Destroy();
}

bool ILiveContent::EqualContent(const ILiveContent* other) const {
    if (!other || other->IsDestroyed()) return false;
    return (original ? original : this) == (other->original ? other->original : other);
}

void ILiveContent::OnDestroy() {
    Retire();
}

void ILiveContent::Register() {
    Initialize();
    if (IsDestroyed()) return;
    _live = true;
    Live().push_back(this);
}

void ILiveContent::Retire() {
    // The flag falls before anything else happens, so OnKill runs once even when Kill and then
    // OnDestroy both come here.
    if (!std::exchange(_live, false)) return;
    std::erase(Live(), this);
    OnKill();
}

}  // namespace Morvik::GameCore
