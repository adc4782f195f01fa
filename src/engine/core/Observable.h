#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

/// A value that tells its subscribers when it really changes.
template <class T>
class Observable {
public:
    Observable() = default;
    Observable(T initial) : _value(std::move(initial)) {}

    const T& Value() const { return _value; }
    void Set(T value) {
        if (_value == value) return;
        SetAndNotify(std::move(value));
    }
    /// Tells the subscribers even if the value is the same.
    void SetAndNotify(T value) {
        _value = value;
        Changed.Invoke(value);
    }

    /// Hands over the current value at once, then every change. Subscribe to `Changed` for the changes alone.
    template <class Owner, class Handler>
    Subscription Subscribe(Owner& owner, Handler handler) const {
        Event<const T&> first;
        first.Subscribe(owner, handler);
        const Subscription subscription = Changed.Subscribe(owner, std::move(handler));
        first.Invoke(T(_value));
        return subscription;
    }

    mutable Event<const T&> Changed;

private:
    T _value{};
};

/// A list that announces its changes. Hold items by `shared_ptr` where they need stable addresses.
template <class T>
class ObservableList {
public:
    const std::vector<T>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    const T& operator[](size_t index) const { return _items.at(index); }
    /// For changing an item in place, which announces nothing.
    T& At(size_t index) { return _items.at(index); }

    void Add(T item) {
        _items.push_back(item);
        Added.Invoke(item);
    }
    void RemoveAt(size_t index) {
        const T item = std::move(_items.at(index));
        _items.erase(_items.begin() + index);
        Removed.Invoke(item);
    }
    bool Remove(const T& item) {
        const auto found = std::ranges::find(_items, item);
        if (found == _items.end()) return false;
        RemoveAt(found - _items.begin());
        return true;
    }
    void Clear() {
        _items.clear();
        Cleared.Invoke();
    }

    mutable Event<const T&> Added;
    mutable Event<const T&> Removed;
    mutable Event<> Cleared;

private:
    std::vector<T> _items;
};

}  // namespace engine
