#pragma once

namespace engine {
class Node;
}

namespace pawlora {

/// A counter or bar that flying rewards land on.
class IResourcePresenter {
public:
    virtual ~IResourcePresenter() = default;

    /// Where the rewards fly to.
    virtual engine::Node& GetResourceTransform() = 0;

    /// Counts the shown amount up, over `duration` seconds.
    virtual void AddResourceToCounter(int amount, float duration) = 0;
};

}  // namespace pawlora
