/*
 * Forwards the clicks of a button found through its node to the subscribed owners. Adding a
 * listener activates the node.
 */
#include "app/windows/ClickInterceptor.h"

#include "engine/ui/Button.h"

namespace pawlora {

static const RegisterComponent<ClickInterceptor> registerClickInterceptor{"ClickInterceptor"};

void ClickInterceptor::OnCreate() {
    if (const auto button = GetNode().GetInChildren<Button>())
        button->Clicked.Subscribe(*this, [this] { _clicked.Invoke(); });
}

void ClickInterceptor::AddClickListener(Object& owner, std::function<void()> action) {
    Enable();
    _clicked.Subscribe(owner, std::move(action));
}

void ClickInterceptor::RemoveClickListener(const Object& owner) {
    _clicked.Unsubscribe(owner);
    // Other owners may still be waiting, so the node stays active until nobody listens.
    if (!_clicked.HasListeners()) Disable();
}

}  // namespace pawlora
