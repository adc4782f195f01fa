#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A bound object with this is made when its scope starts, and initialised once all such objects exist.
struct IInitializable {
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// An object with this, if its scope made it, is disposed with the scope, the newest first.
struct IDisposable {
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Makes the objects of one part of the game, hands them their collaborators and ends them together. A type that is
/// not bound here is looked for in the enclosing scopes. Only installers and factories touch a scope.
class Scope final : public Object {
    struct Entry;

public:
    template <class T>
    class Binding {
    public:
        /// Also answers for a base class or an interface.
        template <class Base>
        Binding As() {
            _scope.Add(typeid(Base), [&scope = _scope, &entry = _entry]() -> void* {
                return static_cast<Base*>(static_cast<T*>(scope.InstanceOf(entry)));
            });
            return *this;
        }
        /// Made when the scope starts, whether or not anything asks for it.
        Binding NonLazy() {
            MakeEager(_entry);
            return *this;
        }

    private:
        friend Scope;
        Binding(Scope& scope, Entry& entry) : _scope(scope), _entry(entry) {}
        Scope& _scope;
        Entry& _entry;
    };

    explicit Scope(Scope* parent = nullptr);
    ~Scope() override;

    /// One T, made on first use. Its constructor's parameters are references to bound types (`Scope&` included), after
    /// the leading ones given here.
    template <class T, class... Leading>
    Binding<T> Bind(Leading... leading) {
        return BindFactory<T>([this, leading...] { return Create<T>(leading...); });
    }

    /// One T, from a function that returns a `unique_ptr` to it.
    template <class T, class Factory>
    Binding<T> BindFactory(Factory factory) {
        Entry& entry = Add(typeid(T), [this, factory]() -> void* {
            std::shared_ptr<T> made = factory();
            Adopt(made, Facet<IInitializable>(*made), Facet<IDisposable>(*made), Facet<Object>(*made));
            return made.get();
        });
        if (std::is_base_of_v<IInitializable, T>) MakeEager(entry);
        return {*this, entry};
    }

    /// A copy of a value: settings, or the pet that a window is about.
    template <class T>
    Binding<T> BindValue(T value) {
        return BindFactory<T>([value] { return std::make_unique<T>(value); });
    }

    /// An object that something else owns, such as a component; the scope neither initialises nor disposes it.
    template <class T>
    Binding<T> BindInstance(T& instance) {
        return {*this, Add(typeid(T), [&instance]() -> void* { return &instance; })};
    }

    /// The same, found or made on first use by a function that returns a reference to it.
    template <class T, class Getter>
    Binding<T> BindGetter(Getter getter) {
        return {*this, Add(typeid(T), [getter]() -> void* {
                    T& instance = getter();
                    return &instance;
                })};
    }

    /// Throws when the type is not bound, or needs itself to be made.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Lookup(typeid(T), true));
    }
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Lookup(typeid(T), false));
    }

    /// A new T for the caller to own, wired as by `Bind`.
    template <class T, class... Leading>
    std::unique_ptr<T> Create(Leading&&... leading) {
        if constexpr (std::is_constructible_v<T, Leading...>) {
            return std::unique_ptr<T>(new T(std::forward<Leading>(leading)...));
        } else {
            static_assert(sizeof...(Leading) < 20, "No constructor takes only references after the given arguments");
            return Create<T>(std::forward<Leading>(leading)..., Collaborator<T>{*this});
        }
    }

    /// Calls a method whose parameters are references to bound types.
    template <class T, class Class, class... Params>
    void Inject(T& target, void (Class::*method)(Params...)) {
        // Braces resolve from left to right, and that order decides which collaborator is made first.
        std::tuple<Params...> collaborators{Resolve<std::remove_cvref_t<Params>>()...};
        std::apply([&](auto&... each) { (target.*method)(each...); }, collaborators);
    }

    /// Makes the eager objects, then initialises them in the order of binding. Later calls serve later bindings.
    void Start();
    /// Disposes what the scope made and ends all that those objects own. They are freed with the scope.
    void Dispose();

private:
    // Becomes a reference to whatever a constructor's parameter asks for, but never to the class being made.
    template <class Made>
    struct Collaborator {
        template <class T>
        requires(std::is_class_v<T> && !std::is_base_of_v<std::remove_const_t<T>, Made>) ||
            (std::is_abstract_v<T> && !std::is_same_v<std::remove_const_t<T>, Made>)operator T&() const {
            return scope.Resolve<std::remove_const_t<T>>();
        }
        Scope& scope;
    };

    template <class Interface, class T>
    static Interface* Facet(T& object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<Interface*>(&object);
        } else {
            return nullptr;
        }
    }

    Entry& Add(const std::type_info& type, std::function<void*()> make);
    static void MakeEager(Entry& entry);
    void Adopt(std::shared_ptr<void> made, IInitializable* initializable, IDisposable* disposable, Object* object);
    void* InstanceOf(Entry& entry);
    void* Lookup(const std::type_info& type, bool required);

    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
