/*
 * Winds up the registered disposables in one pass, skipping empty references.
 */
#include "app/scenes/ObjectDisposer.h"

namespace pawlora {

void ObjectDisposer::RemoveDisposable(const Ref<IDisposable>& disposable) {
    // One that was added twice stays in the list once, and an unknown one changes nothing.
    const auto found = std::find(_disposables.begin(), _disposables.end(), disposable);
    if (found != _disposables.end()) _disposables.erase(found);
}

void ObjectDisposer::DisposeAll() {
    // The list is emptied before the loop, so a Dispose that adds or removes entries cannot
    // disturb the iteration.
    for (const Ref<IDisposable>& disposable : std::exchange(_disposables, {})) {
        if (disposable) Guarded(disposable.As<Object>().Get(), [&] { disposable->Dispose(); });
    }
}

}  // namespace pawlora
