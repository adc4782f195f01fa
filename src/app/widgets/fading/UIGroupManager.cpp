/*
 * Keeps the groups in the order in which they gained their first member and answers mask queries
 * by walking them. An emptied group is dropped, so it goes to the end when it gains a member
 * again.
 */
#include "app/widgets/fading/UIGroupManager.h"

namespace pawlora {

void UIGroupManager::AddGroupMember(UIGroup group, UIGroupMember& member) {
    auto entry = std::ranges::find(_groups, group, &Entry::Group);
    // Inserting may move the vector's storage, so the iterator is taken anew from the insertion.
    if (entry == _groups.end()) entry = _groups.insert(entry, {group, {}});
    entry->Members.emplace_back(member);
}

void UIGroupManager::RemoveGroupMember(UIGroup group, const UIGroupMember& member) {
    const auto entry = std::ranges::find(_groups, group, &Entry::Group);
    if (entry == _groups.end()) return;
    const auto found = std::ranges::find(entry->Members, &member, &Ref<UIGroupMember>::Get);
    if (found != entry->Members.end()) entry->Members.erase(found);
    if (entry->Members.empty()) _groups.erase(entry);
}

std::vector<Ref<UIGroupMember>> UIGroupManager::GetGroupMembers(UIGroup mask) const {
    std::vector<Ref<UIGroupMember>> found;
    for (const auto& [group, members] : _groups) {
        if (group == UIGroup::None || !LiesInside(group, mask)) continue;
        // Refs whose member is gone are left out. The result is a list of its own, so groups may
        // change while a caller walks it.
        std::ranges::copy_if(members, std::back_inserter(found), &Ref<UIGroupMember>::Get);
    }
    return found;
}

Ref<UIGroupMember> UIGroupManager::GetGroupMember(UIGroup mask) const {
    const auto members = GetGroupMembers(mask);
    return members.empty() ? nullptr : members.front();
}

}  // namespace pawlora
