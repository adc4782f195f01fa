#pragma once

#include <string>

#include "engine/core/Observable.h"

namespace engine {
class Json;
}

namespace pawlora {

using ReactiveInt = engine::Observable<int>;
using ReactiveString = engine::Observable<std::string>;
using ReactiveBool = engine::Observable<bool>;

/// A record of the player's state. It publishes on every change of what it watches, and so a change anywhere in the
/// tree reaches the root, which saves it and sends it to the server. Several publications may stand for one change.
class ReactiveContainer : public engine::Object {
public:
    /// Announces a change. Whoever changes a plain member calls it.
    void React() { _changed.Invoke(); }

    /// Hears of changes from now on; unlike a cell, a container hands nothing over at once.
    template <class Owner, class Handler>
    engine::Subscription Subscribe(Owner& owner, Handler handler) {
        return _changed.Subscribe(owner, std::move(handler));
    }

protected:
    template <class T>
    void SubscribeToObject(const engine::Observable<T>& cell) {
        cell.Changed.Subscribe(*this, [this] { React(); });
    }

    void SubscribeToObject(ReactiveContainer& child);

    /// Adding and removing publish; emptying the list at once does not.
    template <class T>
    void SubscribeToCollection(const engine::ObservableList<T>& list) {
        list.Added.Subscribe(*this, [this](const T& item) {
            if constexpr (std::is_convertible_v<T, ReactiveContainer*>) SubscribeToObject(*item);
            React();
        });
        list.Removed.Subscribe(*this, [this] { React(); });
    }

private:
    engine::Event<> _changed;
};

/// In a document a cell is its bare value.
namespace ReactiveConverter {

// A text, an integer or a flag sets the cell, or throws a JsonError if the cell holds another of the three. Any other
// value, and a missing key, leave it alone.
void ReadJson(const engine::Json& object, std::string_view key, ReactiveInt& cell);
void ReadJson(const engine::Json& object, std::string_view key, ReactiveString& cell);
void ReadJson(const engine::Json& object, std::string_view key, ReactiveBool& cell);

}  // namespace ReactiveConverter

/// What reading a document does to the lists whose records have a `PetId`.
enum class KeyedLists {
    Append,  ///< For the local save, which is read into a fresh tree.
    Merge,   ///< For the server's copy.
};

}  // namespace pawlora
