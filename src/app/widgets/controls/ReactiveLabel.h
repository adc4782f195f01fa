#pragma once

#include <string>

#include "contracts/Engine.h"

namespace pawlora {

/// The base of labels that follow an observable value.
class ReactiveLabel : public Component {
public:
    void Start() override { _subscription = Subscribe(); }

    /// Shows the text in the label on this node.
    virtual void UpdateLabel(std::string value);

protected:
    virtual Subscription Subscribe() = 0;

    Subscription _subscription;
};

/// The base of views that listen only while they are enabled.
class ReactiveEventListener : public Component {
public:
    void OnEnable() override { SetupListeners(_listeners); }
    void OnDisable() override { _listeners.End(); }

protected:
    /// Subscribe with `listeners` for the owner.
    virtual void SetupListeners(Lifetime& /*listeners*/) {}

private:
    Lifetime _listeners;
};

}  // namespace pawlora
