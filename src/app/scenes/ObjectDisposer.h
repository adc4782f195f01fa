#pragma once

#include <vector>

#include "contracts/Engine.h"

namespace pawlora {

/// What must be wound up before a level or a scene is left. One that is destroyed meanwhile is skipped.
class ObjectDisposer {
public:
    void AddDisposable(Ref<IDisposable> disposable) { _disposables.push_back(std::move(disposable)); }
    void RemoveDisposable(const Ref<IDisposable>& disposable);

    /// In the order in which they were added, and forgets them.
    void DisposeAll();
    void Clear() { _disposables.clear(); }

private:
    std::vector<Ref<IDisposable>> _disposables;
};

class DisposableComponent : public Component, public IDisposable {
public:
    void Dispose() override {}
};

/// A group of subscriptions and timers that ends when it is disposed.
class RxDisposeManager : public Object, public IDisposable {
public:
    void Dispose() override { RenewAnchor(); }
};

}  // namespace pawlora
