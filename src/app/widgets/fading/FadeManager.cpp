/*
 * Turns fade requests, called directly or sent as signals, into one list of members and fades each
 * through its own FadingObject. All these routes end in FadeMembers, where the lock is checked. A
 * FadingObject is made at the member's first fade and kept, since it remembers what to restore,
 * until the member is destroyed.
 */
#include "app/widgets/fading/FadeManager.h"

#include "app/widgets/fading/FadingObject.h"

namespace pawlora {

namespace {

using Members = std::vector<UIGroupMember*>;

void AddOnce(Members& members, UIGroupMember& member) {
    if (std::ranges::find(members, &member) == members.end()) members.push_back(&member);
}

/// The nearest members below a node that lie inside the mask.
void AddChildMembers(Members& members, const Node& node, UIGroup mask) {
    // A match ends the descent on its branch; a member outside the mask is passed through to its
    // children.
    for (const auto& child : node.Children()) {
        const Ref<UIGroupMember> member = child->Get<UIGroupMember>();
        if (member && LiesInside(member->Group(), mask)) {
            AddOnce(members, *member);
        } else {
            AddChildMembers(members, *child, mask);
        }
    }
}

}  // namespace

FadeManager::FadeManager(UIGroupManager& groupManager, SignalBus& signalBus) : _groupManager(groupManager) {
    signalBus.Subscribe<FadeGroupSignal>(*this,
                                         [this](const FadeGroupSignal& signal) { Fade(signal.Group, signal.Type); });
    signalBus.Subscribe<FadeMemberSignal>(
        *this, [this](const FadeMemberSignal& signal) { FadeMembers({signal.Member}, signal.FadeType, signal.Group); });
    signalBus.Subscribe<FadeMembersSignal>(*this, [this](const FadeMembersSignal& signal) {
        FadeMembers(signal.Members, signal.FadeType, UIGroup::None);
    });
    signalBus.Subscribe<LockFadingSignal>(*this, [this] { _isLocked = true; });
    signalBus.Subscribe<UnlockFadingSignal>(*this, [this] { _isLocked = false; });
}

// Defined here because deleting the map's unique pointers needs the complete FadingObject type.
FadeManager::~FadeManager() = default;

void FadeManager::Fade(UIGroup mask, ImageFadeType type) {
    FadeMembers(_groupManager.GetGroupMembers(mask), type, mask);
}

void FadeManager::FadeMember(UIGroupMember& member, ImageFadeType type, UIGroup mask) {
    FadeMembers({member}, type, mask);
}

void FadeManager::FadeMembers(const std::vector<Ref<UIGroupMember>>& members, ImageFadeType type, UIGroup mask) {
    // Requests made while locked are dropped, not queued, fade-ins included.
    if (_isLocked) return;
    Members faded;
    for (const Ref<UIGroupMember>& member : members) {
        if (!member) continue;
        // A child in the mask can come up twice, from the given list and from its parent, hence
        // AddOnce.
        AddOnce(faded, *member);
        AddChildMembers(faded, member->GetNode(), mask);
    }
    for (UIGroupMember* member : faded) FadingObjectOf(*member).Fade(type);
}

void FadeManager::RemoveFadingObject(const UIGroupMember& member) {
    // The map is keyed by address, so the entry must go before a new member can take the same one.
    _fadingObjects.erase(&member);
}

FadingObject& FadeManager::FadingObjectOf(UIGroupMember& member) {
    std::unique_ptr<FadingObject>& fading = _fadingObjects[&member];
    if (!fading) fading = std::make_unique<FadingObject>(member);
    return *fading;
}

}  // namespace pawlora
