#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace pawlora {

class IOnPause {
public:
    virtual ~IOnPause() = default;
    virtual void OnPause(bool isPaused) = 0;
};

/// Tells its listeners when the game goes to the background and when it comes back. The start counts as coming back.
class EventOSHandler final : public engine::Object {
public:
    EventOSHandler();

    /// A listener that is destroyed needs no removing.
    void AddToEventOnPause(engine::Ref<IOnPause> listener);
    void RemoveFromEventOnPause(const engine::Ref<IOnPause>& listener);

    bool IsPaused() const { return _isPaused; }

private:
    void OnApplicationPause(bool isPaused);

    std::vector<engine::Ref<IOnPause>> _listeners;
    bool _isPaused = false;
};

}  // namespace pawlora
