/*
 * Builds trees of nodes from template elements, either as live copies in the world or as lifeless
 * prototypes. A builder first makes the whole tree and then fills in the fields of its components;
 * only a live copy goes on to receive scopes and run its hooks. The list of parts gathered while
 * building sets the order of every later step. Templates and prototypes are looked up by name in
 * stores kept per run.
 */
#include "engine/scene/Template.h"

#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Placement.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"

namespace engine {

/// Makes one copy of a template.
class TemplateBuilder {
public:
    static std::unique_ptr<Node> MakePrototype(const Element& source) {
        std::unique_ptr<Node> root(new Node(""));
        TemplateBuilder(source, *root);
        return root;
    }

    // Fields are read only once the whole tree stands, so that a component can be described when
    // nodes and components later in the template already exist.
    TemplateBuilder(const Element& source, Node& root) : _root(root) {
        Build(source, root);
        for (const auto& [component, element] : _parts) {
            Fields fields(*element, component->_node, &root);
            fields("enabled", component->_enabled);
            Guarded(component, [&] {
                component->Describe(fields);
                fields.RejectUnknown();
            });
        }
    }

    // The order matters: nodes need their scopes before bindings are added, and each step finishes
    // for the whole copy before the next begins, so installers anywhere in it have bound their
    // things before the first component is injected.
    void BringToLife(const Spawn& spawn) {
        if (spawn.Inactive) _root._activeSelf = false;
        _root.PropagateActive();
        Scope& outer = spawn.Within ? *spawn.Within : _root._parent->GetScope();
        GiveScopes(_root, outer, static_cast<bool>(spawn.Bindings));
        if (spawn.Bindings) spawn.Bindings(*_root._ownScope);

        ForEachLiving([](Component& component) { component.Create(); });
        ForEachLiving([](Component& component) {
            auto* installer = dynamic_cast<Installer*>(&component);
            if (installer) Guarded(installer, [&] { installer->InstallBindings(*component._node->_ownScope); });
        });
        ForEachLiving([](Component& component) { component.Inject(); });
        ForEachLiving([](Component& component) { component.Awaken(); });
        // An outer scope starts before those inside it, as GiveScopes lists them in that order.
        for (Scope* scope : _scopes) scope->Start();
    }

private:
    struct Part {
        // Both pointers are borrowed: the node owns the component, and the template's element must
        // outlive the builder.
        Component* Made;
        const Element* Source;
    };

    void Build(const Element& source, Node& node) {
        // A copy of the element without its children, so that the fields see the node's own
        // attributes alone.
        const Element attributes{source.Tag, source.Attributes, {}, source.Source};
        Fields fields(attributes);
        // Read here only so that RejectUnknown accepts the attribute; its value is used when a
        // scene is opened.
        std::string enclosingScene;
        fields("name", node._name);
        fields("active", node._activeSelf);
        fields("within", enclosingScene);
        ReadPlacement(fields, node);
        fields.RejectUnknown();

        // A node's components are listed before those of its children, wherever the two stand in
        // the source, so hooks run parents first.
        for (const Element& child : source.Children) {
            if (child.Tag != "Node") AddComponent(child, node);
        }
        for (const Element& child : source.Children) {
            if (child.Tag == "Node") Build(child, node.CreateChild(""));
        }
    }

    void AddComponent(const Element& source, Node& node) {
        const ComponentType* type = ComponentType::Find(source.Tag);
        if (!type) return source.Source.LogError("there is no component " + source.Tag);
        Component& component = *node._components.emplace_back(type->Make());
        component._node = &node;
        component._hooks = type->Hooks;
        _parts.push_back({&component, &source});
    }

    void GiveScopes(Node& node, Scope& outer, bool wantsOwn) {
        // A node gets its own scope if it has an installer, or if it is the root and the spawn has
        // bindings. Other nodes share the nearest scope above.
        if (wantsOwn || node.Get<Installer>()) {
            node._ownScope = std::make_unique<Scope>(&outer);
            _scopes.push_back(node._ownScope.get());
        }
        node._scope = node._ownScope ? node._ownScope.get() : &outer;
        for (const auto& child : node._children) GiveScopes(*child, *node._scope, false);
    }

    void ForEachLiving(void (*step)(Component&)) {
        for (const Part& part : _parts) {
            // A hook may destroy parts of the copy. Those are skipped from then on, and can still
            // be asked because they are freed only at the end of the frame.
            if (!part.Made->IsDestroyed()) step(*part.Made);
        }
    }

    Node& _root;
    std::vector<Part> _parts;
    std::vector<Scope*> _scopes;
};

namespace {

struct Prototypes {
    std::map<std::string, std::unique_ptr<Node>> ByName;
};

struct KnownTemplates {
    std::set<std::string, std::less<>> Names;
};

}  // namespace

std::vector<TemplateRef> TemplateRef::All() {
    constexpr std::string_view Folder = "Templates/", Extension = ".xml";
    std::vector<TemplateRef> all;
    for (const std::string& file : Resources::List(Folder, Extension)) {
        // "Templates/Windows.xml" becomes "Windows": 21 characters less 10 for the folder and 4
        // for the extension leave 7.
        const std::string name = file.substr(Folder.size(), file.size() - Folder.size() - Extension.size());
        const Element& root = Element::Load(file);
        if (root.Tag != "Templates") {
            all.emplace_back(name);
            continue;
        }
        for (const Element& each : root.Children) all.emplace_back(name + "/" + std::string(each.Get("name")));
    }
    return all;
}

Node& TemplateRef::Instantiate(Node& parent, const Spawn& spawn) const {
    if (parent.IsDestroyed()) ThrowAbsentReference();
    const Element& source = PerRun<TemplateLibrary>().Get(_name);
    Node& root = parent.CreateChild("");
    TemplateBuilder(source, root).BringToLife(spawn);
    return root;
}

Node& TemplateRef::Prototype() const {
    auto& prototypes = PerRun<Prototypes>().ByName;
    if (const auto found = prototypes.find(_name); found != prototypes.end()) return *found->second;
    // The prototype is built before its entry is added to the map, so a template that fails to
    // load leaves no null entry behind.
    return *(prototypes[_name] = TemplateBuilder::MakePrototype(PerRun<TemplateLibrary>().Get(_name)));
}

void TemplateRef::ThrowMissingComponent(Node& copy, const std::type_info& type) const {
    // The copy is already live in the tree, so it is destroyed before the caller gets the
    // exception.
    copy.Destroy();
    throw ResourceError(_name, "the root of this template has no " + TypeName(type));
}

void ParseField(std::string_view text, TemplateRef& value) {
    auto& known = PerRun<KnownTemplates>().Names;
    // Empty text is accepted and gives a reference that tests false. Only names that were found
    // are remembered, so a missing one is looked up again each time.
    if (!text.empty() && !known.contains(text)) {
        if (!TemplateLibrary::FindSource(text)) throw std::invalid_argument("no such template");
        known.emplace(text);
    }
    value = TemplateRef(std::string(text));
}

}  // namespace engine
