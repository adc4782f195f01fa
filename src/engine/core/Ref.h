#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace engine {

class Object;

/// The small record that outlives an object for as long as anything refers to it. Main thread only.
class Anchor {
public:
    Anchor() = default;
    explicit Anchor(Object& object) : _shared(new Shared{&object, 1}) {}
    Anchor(const Anchor& other) : _shared(other._shared) {
        if (_shared) ++_shared->holders;
    }
    Anchor(Anchor&& other) noexcept : _shared(std::exchange(other._shared, nullptr)) {}
    Anchor& operator=(Anchor other) noexcept {
        std::swap(_shared, other._shared);
        return *this;
    }
    ~Anchor() {
        if (_shared) Release();
    }

    Object* Get() const { return _shared ? _shared->object : nullptr; }
    bool IsIssued() const { return _shared != nullptr; }
    void Cut() {
        if (_shared) _shared->object = nullptr;
    }

private:
    struct Shared {
        Object* object;
        int holders;
    };
    void Release();

    Shared* _shared = nullptr;
};

[[noreturn]] void ThrowAbsentReference();

/// A checked weak reference. It reads as absent from the moment its object is destroyed, and throws if followed then.
/// T may be an interface of the object, and may be incomplete where the Ref is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object)
        : _pointer(object), _anchor(object ? AnchorOf(*object) : Anchor{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _pointer(other.Get()), _anchor(other._anchor) {}

    T* Get() const { return _anchor.Get() ? _pointer : nullptr; }
    explicit operator bool() const { return _anchor.Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_anchor.Get()) ThrowAbsentReference();
        return *_pointer;
    }

    /// The same object as a U; absent if it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result._pointer = dynamic_cast<U*>(Get());
        if (result._pointer) result._anchor = _anchor;
        return result;
    }

    /// All absent references are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _anchor.Get() == other._anchor.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    template <class U>
    static Anchor AnchorOf(U& object) {
        if constexpr (requires { object.GetAnchor(); }) {
            return object.GetAnchor();
        } else {
            return dynamic_cast<const std::conditional_t<true, Object, U>&>(object).GetAnchor();
        }
    }

    T* _pointer = nullptr;
    Anchor _anchor;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
requires std::derived_from<T, Object> Ref(T&)
->Ref<T>;

}  // namespace engine
