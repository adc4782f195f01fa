#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct Spawn {
    /// The scope that injects the copy; the parent node's by default.
    Scope* Within = nullptr;
    /// Gives the copy a scope of its own and adds to it before its installers do: the pet that it shows, say.
    std::function<void(Scope&)> Bindings;
    /// Makes the copy inactive, whatever the template says.
    bool Inactive = false;
};

/// The name of a ready-made tree of nodes. "Windows/Pause" is resources/Templates/Windows/Pause.xml, or else the
/// <Node name="Pause"> among the <Templates> of resources/Templates/Windows.xml. See docs/engine.md for the format.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string name) : _name(std::move(name)) {}

    /// Every template in the resources.
    static std::vector<TemplateRef> All();

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const TemplateRef&) const = default;

    /// A fresh copy as the parent's last child: created, injected and enabled, its scopes started.
    /// Throws ResourceError when the template is missing or not XML; a bad field is logged and keeps its default.
    Node& Instantiate(Node& parent, const Spawn& spawn = {}) const;

    /// The same, answering the component T of the copy's root.
    template <class T>
    Ref<T> Instantiate(Node& parent, const Spawn& spawn = {}) const {
        const Ref<Node> copy = Instantiate(parent, spawn);
        Ref<T> component = copy ? copy->Get<T>() : nullptr;
        if (copy && !component) ThrowMissingComponent(*copy, typeid(T));
        return component;
    }

    /// One shared copy outside the world, for looking at: its fields are set and none of its hooks ever run.
    Node& Prototype() const;

private:
    [[noreturn]] void ThrowMissingComponent(Node& copy, const std::type_info& type) const;

    std::string _name;
};

void ParseField(std::string_view text, TemplateRef& value);

}  // namespace engine
