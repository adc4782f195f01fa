#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "app/widgets/fading/UIGroupManager.h"
#include "contracts/FadeSignals.h"

namespace pawlora {

class FadingObject;

/// Draws the eye to one thing by darkening the others, and restores them. What is darkened takes no touches.
class FadeManager : public Object {
public:
    FadeManager(UIGroupManager& groupManager, SignalBus& signalBus);
    ~FadeManager() override;

    void Fade(UIGroup mask, ImageFadeType type);
    void FadeIn(UIGroup mask) { Fade(mask, ImageFadeType::FadeIn); }
    void FadeOut(UIGroup mask) { Fade(mask, ImageFadeType::FadeOut); }

    /// Members below those given fade with them if their group lies inside the mask. Each is faded once.
    void FadeMember(UIGroupMember& member, ImageFadeType type, UIGroup mask);
    void FadeMembers(const std::vector<Ref<UIGroupMember>>& members, ImageFadeType type, UIGroup mask);

    void RemoveFadingObject(const UIGroupMember& member);

private:
    FadingObject& FadingObjectOf(UIGroupMember& member);

    UIGroupManager& _groupManager;
    std::unordered_map<const UIGroupMember*, std::unique_ptr<FadingObject>> _fadingObjects;
    bool _isLocked = false;
};

}  // namespace pawlora
