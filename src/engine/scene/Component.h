#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scope.h"

namespace engine {

class Component;
class Fields;
class Node;
struct Element;

/// What the engine needs to know of a class of component, found out at compile time.
struct ComponentHooks {
    void (*Inject)(Component&, Scope&) = nullptr;
    bool Updates = false;
    bool Animates = false;
    bool LateUpdates = false;

    template <class T>
    static ComponentHooks Of();
};

/// A behaviour on a node. In the order of its life: `Describe` gives it its fields, `OnCreate`, then `Construct` if it
/// has one (public, with references to bound types for parameters), `OnEnable`, `Start`, the updates, `OnDisable`,
/// `OnDestroy`. The first three run on inactive nodes too.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }
    std::string Path() const override;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// Enabled, on an active node.
    bool IsRunning() const { return _running; }

    /// Removes the component alone; `GetNode().Destroy()` removes the whole object.
    void Destroy();

    /// Names the fields that templates set. An override calls its base class's first.
    virtual void Describe(Fields&) {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, when first running.
    virtual void Start() {}
    virtual void Update() {}
    /// After routines and tweens: the stage of clips, skeletons and particles.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// References to the object and its parts still work in here.
    virtual void OnDestroy() {}

    /// Whether a part below its node, which does not show now (faded out or scaled to nothing), may come into view
    /// through what the component plays or is about to play. Most cannot tell what code will do with the part, so yes.
    virtual bool MayBringIn(const Node& /*part*/) const { return true; }

    /// Whether the component draws, clips what is drawn below it, or neither. It is fixed by the class, so that the
    /// frame can tell without asking each component what it is.
    enum class DrawRole : uint8_t { None, Graphic, Mask };
    DrawRole GetDrawRole() const { return _drawRole; }

protected:
    Component() = default;
    explicit Component(DrawRole role) : _drawRole(role) {}

private:
    friend class Node;
    friend class TemplateBuilder;
    friend class World;

    void Create();
    void Inject();
    void Awaken();
    void RefreshRunning();
    void Finish();

    Node* _node = nullptr;
    ComponentHooks _hooks;
    DrawRole _drawRole = DrawRole::None;
    bool _enabled = true;
    bool _created = false;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _finished = false;
};

template <class T>
ComponentHooks ComponentHooks::Of() {
    using Inherited = void (Component::*)();
    ComponentHooks hooks;
    if constexpr (requires { &T::Construct; }) {
        hooks.Inject = [](Component& self, Scope& scope) { scope.Inject(static_cast<T&>(self), &T::Construct); };
    }
    hooks.Updates = !requires {
        requires std::same_as<decltype(&T::Update), Inherited>;
    };
    hooks.Animates = !requires {
        requires std::same_as<decltype(&T::Animate), Inherited>;
    };
    hooks.LateUpdates = !requires {
        requires std::same_as<decltype(&T::LateUpdate), Inherited>;
    };
    return hooks;
}

/// Gives its node a scope of its own, inside the enclosing one, for all components at and below the node. The scope
/// starts once they are injected and enabled, and is disposed when the node is destroyed.
class Installer : public Component {
public:
    virtual void InstallBindings(Scope& scope) = 0;
};

struct ComponentType {
    std::unique_ptr<Component> (*Make)();
    ComponentHooks Hooks;
    /// Adds the templates that a component written so brings in though no word of it names them, as a skeleton's
    /// data its bones': the class's static `TemplatesBroughtIn`, if it has one.
    void (*TemplatesBroughtIn)(const Element& written, std::vector<std::string>& templates) = nullptr;

    static void Register(std::string_view name, ComponentType type);
    static const ComponentType* Find(std::string_view name);
};

/// Lets templates use a class as an XML element. One line in its source file:
///     static const engine::RegisterComponent<PauseWindow> registerPauseWindow{"PauseWindow"};
template <class T>
struct RegisterComponent {
    explicit RegisterComponent(std::string_view name) {
        ComponentType type{[] { return std::unique_ptr<Component>(new T); }, ComponentHooks::Of<T>()};
        if constexpr (requires { &T::TemplatesBroughtIn; }) type.TemplatesBroughtIn = &T::TemplatesBroughtIn;
        ComponentType::Register(name, type);
    }
};

}  // namespace engine
