/*
 * Lists the component with the group manager when constructed; on destruction it leaves that list
 * and has its fading object removed.
 */
#include "app/widgets/fading/UIGroupMember.h"

#include "app/widgets/fading/FadeManager.h"
#include "app/widgets/fading/UIGroupManager.h"

namespace pawlora {

static const RegisterComponent<UIGroupMember> registerUIGroupMember{"UIGroupMember"};

void UIGroupMember::Describe(Fields& fields) {
    fields("group", _group);
    fields("includeChildren", ShouldIncludeChildrenInGroup);
}

void UIGroupMember::Construct(UIGroupManager& groupManager, FadeManager& fadeManager) {
    _groupManager = groupManager;
    _fadeManager = fadeManager;
    groupManager.AddGroupMember(_group, *this);
}

void UIGroupMember::OnDestroy() {
    // Either manager may be absent here, for instance if Construct never ran.
    if (_groupManager) _groupManager->RemoveGroupMember(_group, *this);
    if (_fadeManager) _fadeManager->RemoveFadingObject(*this);
}

void UIGroupMember::ChangeGroup(UIGroup group) {
    // The removal searches under the old group, so it must come before _group changes.
    _groupManager->RemoveGroupMember(_group, *this);
    _group = group;
    _groupManager->AddGroupMember(_group, *this);
}

}  // namespace pawlora
