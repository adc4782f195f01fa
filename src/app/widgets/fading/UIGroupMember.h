#pragma once

#include "contracts/Engine.h"
#include "contracts/UIGroup.h"

namespace pawlora {

class FadeManager;
class UIGroupManager;

/// Puts its node in a UI group, by which it is darkened and pointed at.
class UIGroupMember : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(UIGroupManager& groupManager, FadeManager& fadeManager);
    void OnDestroy() override;

    UIGroup Group() const { return _group; }
    /// Leaves the member listed under its old group; `ChangeGroup` moves it.
    void SetGroup(UIGroup group) { _group = group; }
    void ChangeGroup(UIGroup group);

    /// Whether what is drawn below the node darkens with it.
    bool ShouldIncludeChildrenInGroup = true;

private:
    UIGroup _group = UIGroup::None;
    Ref<UIGroupManager> _groupManager;
    Ref<FadeManager> _fadeManager;
};

}  // namespace pawlora
