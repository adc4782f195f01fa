#pragma once

#include <vector>

#include "app/widgets/fading/UIGroupMember.h"

namespace pawlora {

/// Knows the members of every UI group.
class UIGroupManager : public Object {
public:
    void AddGroupMember(UIGroup group, UIGroupMember& member);
    void RemoveGroupMember(UIGroup group, const UIGroupMember& member);

    /// The members of all groups inside the mask, `None` aside, oldest group first.
    std::vector<Ref<UIGroupMember>> GetGroupMembers(UIGroup mask) const;
    /// The first of those; absent if there is none.
    Ref<UIGroupMember> GetGroupMember(UIGroup mask) const;

private:
    struct Entry {
        UIGroup Group;
        std::vector<Ref<UIGroupMember>> Members;
    };

    std::vector<Entry> _groups;
};

}  // namespace pawlora
