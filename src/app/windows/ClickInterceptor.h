#pragma once

#include <functional>
#include <vector>

#include "contracts/Engine.h"

namespace pawlora {

/// Covers the whole screen while anyone waits for a tap anywhere.
class ClickInterceptor : public Component {
public:
    /// Stays until `RemoveClickListener` with the same owner.
    void AddClickListener(Object& owner, std::function<void()> action);
    void RemoveClickListener(const Object& owner);

    /// Cover and uncover the screen, whoever listens.
    void Enable() { GetNode().SetActive(true); }
    void Disable() { GetNode().SetActive(false); }

    void OnCreate() override;

private:
    Event<> _clicked;
};

}  // namespace pawlora
