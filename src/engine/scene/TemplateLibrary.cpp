/*
 * Builds a template's finished element tree in two cached steps. Expanded follows `use`, laying
 * what is written over a copy of the used template and leaving the Param children in place; Get
 * copies that result, puts the parameters' values into the text and drops the Params. Walked reads
 * the finished tree for names, and NamesIn and WalkSome follow those from template to template.
 * Finished cache entries stay where they are, so references to them hold while recursion adds
 * more.
 */
#include "engine/scene/TemplateLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>
#include <span>

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

namespace engine {

namespace {

struct Parameter {
    std::string Name;
    std::string Value;
    /// Where the value was given: by the template that was used, or by the one that uses it.
    SourceLine Source;
};

Element* FindNamed(std::span<Element> elements, std::string_view tag, std::string_view name) {
    const auto found =
        std::ranges::find_if(elements, [&](const Element& e) { return e.Tag == tag && e.Get("name") == name; });
    return found == elements.end() ? nullptr : &*found;
}

// A named record replaces its namesake; records without names replace the whole list that they belong to.
void LayComponentOver(Element& component, const Element& written) {
    for (const Attribute& attribute : written.Attributes) component.Set(attribute);
    // Erasing ends before anything is inserted, so several unnamed records of one tag in `written`
    // do not remove each other.
    for (const Element& record : written.Children) {
        std::erase_if(component.Children, [&](const Element& old) {
            return old.Tag == record.Tag && old.Get("name") == record.Get("name");
        });
    }
    component.Children.insert(component.Children.end(), written.Children.begin(), written.Children.end());
}

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The innermost parameter of a name counts. A dollar sign that names none is just a dollar sign. A text that takes in
// a parameter was written where that parameter's value was given, so that the line is what a warning names.
std::string Substitute(std::string_view text, const std::vector<Parameter>& parameters, SourceLine* source = nullptr) {
    std::string result;
    // With x set to 5, `a${x}b` puts out `a`, reads the name in `{x}b`, puts out 5 and cuts three
    // characters, leaving `b`. A value is not searched for dollars again.
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        const bool braced = text.starts_with('{');
        const auto nameStart = text.begin() + braced;
        const std::string_view name(nameStart, std::find_if_not(nameStart, text.end(), IsNameCharacter));
        const auto found =
            std::find_if(parameters.rbegin(), parameters.rend(), [&](auto& p) { return p.Name == name; });
        result += found == parameters.rend() ? "$" : found->Value;
        if (found == parameters.rend()) continue;
        // The minimum covers a brace left open at the end: `${x` leaves two characters to cut, not
        // three.
        text.remove_prefix(std::min(text.size(), name.size() + (braced ? 2 : 0)));
        if (source && found->Source.File) *source = found->Source;
    }
    return result.append(text);
}

// The vector serves as a stack of scopes: a node's Params go on top, hold for its attributes and
// everything below it, and come off at the end, so that siblings do not see them.
void FillInParameters(Element& element, std::vector<Parameter>& parameters) {
    const size_t outer = parameters.size();
    // Last to first, so that a template's own parameters can feed those of the template that it uses.
    for (auto child = element.Children.rbegin(); child != element.Children.rend(); ++child) {
        if (child->Tag != "Param") continue;
        const Attribute* value = child->Find("value");
        SourceLine source = value ? value->Source : child->Source;
        std::string text = Substitute(child->Get("value"), parameters, &source);
        parameters.push_back({std::string(child->Get("name")), std::move(text), source});
    }
    std::erase_if(element.Children, [](const Element& child) { return child.Tag == "Param"; });
    for (Attribute& attribute : element.Attributes)
        attribute.Value = Substitute(attribute.Value, parameters, &attribute.Source);
    for (Element& child : element.Children) FillInParameters(child, parameters);
    parameters.resize(outer);
}

}  // namespace

// `Ui/Button` is looked for as Templates/Ui/Button.xml, then as the child named Button in
// Templates/Ui.xml, whose root tag must be Templates.
const Element* TemplateLibrary::FindSource(std::string_view name) {
    const std::string path = name.starts_with('/') ? std::string(name.substr(1)) : fmt::format("Templates/{}", name);
    if (Resources::Find(path + ".xml")) return &Element::Load(path + ".xml");

    // A path without a slash gives its own file name again, which was just not found, so `slash +
    // 1` is not reached.
    const size_t slash = path.rfind('/');
    const std::string shared = path.substr(0, slash) + ".xml";
    if (!Resources::Find(shared)) return nullptr;
    const Element& templates = Element::Load(shared);
    for (const Element& candidate : templates.Children) {
        if (templates.Tag == "Templates" && candidate.Get("name") == path.substr(slash + 1)) return &candidate;
    }
    return nullptr;
}

const Element& TemplateLibrary::Get(std::string_view name) {
    if (const auto found = _finished.find(name); found != _finished.end()) return found->second;
    // A copy, because the expanded tree must keep its Params for the templates that use it to set.
    Element root = Expanded(name);
    std::vector<Parameter> parameters;
    FillInParameters(root, parameters);
    return _finished.emplace(name, std::move(root)).first->second;
}

bool TemplateLibrary::IsTemplate(std::string_view name) {
    auto known = _isTemplate.find(name);
    if (known == _isTemplate.end()) known = _isTemplate.emplace(name, FindSource(name) != nullptr).first;
    return known->second;
}

const std::vector<std::string>& TemplateLibrary::NamesIn(std::string_view name) {
    if (const auto found = _namesIn.find(name); found != _namesIn.end()) return found->second;
    std::vector<std::string> names;
    // The views lead into the names kept in `_walked`, which stay put; those in `names` could move
    // as it grows.
    std::set<std::string_view> seen;
    std::set<std::string, std::less<>> templates{std::string(name)};
    // A template that brings in one that brings it back in is walked once all the same.
    const std::function<void(std::string_view)> bringIn = [&](std::string_view each) {
        for (const Named& named : Walked(each)) {
            if (!named.IsTemplate) {
                if (seen.insert(named.Name).second) names.push_back(named.Name);
            } else if (templates.emplace(named.Name).second) {
                bringIn(named.Name);
            }
        }
    };
    bringIn(name);
    return _namesIn.emplace(name, std::move(names)).first->second;
}

// The count is a budget spent on templates not walked yet; walked ones are passed through without
// charge. With three left, a count of 2 walks two and answers true at the third, while a count of
// 3 answers false.
bool TemplateLibrary::WalkSome(std::string_view name, int count) {
    if (_namesIn.contains(name)) return false;
    std::set<std::string, std::less<>> templates{std::string(name)};
    // Whether any is left below this one once the count is spent.
    const std::function<bool(std::string_view)> walk = [&](std::string_view each) {
        if (!_walked.contains(each)) {
            if (count == 0) return true;
            --count;
        }
        for (const Named& named : Walked(each)) {
            if (named.IsTemplate && templates.emplace(named.Name).second && walk(named.Name)) return true;
        }
        return false;
    };
    return walk(name);
}

const std::vector<TemplateLibrary::Named>& TemplateLibrary::Walked(std::string_view name) {
    if (const auto found = _walked.find(name); found != _walked.end()) return found->second;
    std::vector<Named> named;
    const auto add = [&](std::string_view word) {
        if (word.find('/') == std::string_view::npos || word.starts_with('@') || word.starts_with('#')) return;
        named.push_back({std::string(word), IsTemplate(word)});
    };
    const auto words = [&](const Element& element) {
        for (const Attribute& attribute : element.Attributes) std::ranges::for_each(Words(attribute.Value), add);
    };
    // A component's records, as a rig's clips, are read for names as its attributes are.
    const std::function<void(const Element&)> records = [&](const Element& element) {
        words(element);
        for (const Element& child : element.Children) records(child);
    };
    const std::function<void(const Element&)> walk = [&](const Element& node) {
        words(node);
        for (const Element& child : node.Children) {
            if (child.Tag == "Node") {
                walk(child);
                continue;
            }
            records(child);
            const ComponentType* type = ComponentType::Find(child.Tag);
            if (!type || !type->TemplatesBroughtIn) continue;
            std::vector<std::string> brought;
            type->TemplatesBroughtIn(child, brought);
            // One that is missing is the component's own fault, and told as it is made.
            for (std::string& each : brought) {
                if (IsTemplate(each)) named.push_back({std::move(each), true});
            }
        }
    };
    // The finished tree is read, so a name put together from parameters is seen whole, and what
    // comes by `use` is part of the tree already.
    walk(Get(name));
    return _walked.emplace(name, std::move(named)).first->second;
}

const Element& TemplateLibrary::Expanded(std::string_view name) {
    if (const auto found = _expanded.find(name); found != _expanded.end()) {
        if (!found->second) throw ResourceError(name, "this template uses itself");
        return *found->second;
    }
    const Element* source = FindSource(name);
    if (!source) throw ResourceError(name, "no such template");
    if (source->Tag != "Node") throw ResourceError(*source->Source.File, source->Source.Line, "expected a <Node>");

    const auto entry = _expanded.emplace(name, nullptr).first;
    try {
        entry->second = std::make_unique<Element>(Expand(*source));
    } catch (...) {
        // An empty entry left behind would make the next request report a template that uses
        // itself.
        _expanded.erase(entry);
        throw;
    }
    // Without a name of its own, `Ui/Button` is called Button, even if the template it uses has a
    // name.
    if (!source->Find("name"))
        entry->second->Set({"name", std::string(name.substr(name.rfind('/') + 1)), source->Source});
    return *entry->second;
}

Element TemplateLibrary::Expand(const Element& written) {
    Element node{.Tag = "Node", .Source = written.Source};
    if (const Attribute* use = written.Find("use")) {
        // `contains` also answers for a template still being expanded, so a cycle reaches Expanded
        // and throws there, while a missing template is logged and the node is built without it.
        if (_expanded.contains(use->Value) || FindSource(use->Value)) {
            node = Expanded(use->Value);
        } else {
            use->Source.LogError("there is no template " + use->Value);
        }
    }
    LayOver(node, written);
    return node;
}

// Attributes go first, while the Params are all inherited ones: an attribute named like one of
// them sets its value and does not land on the node. `use` and a name that is a path are
// instructions to this class and are left out.
void TemplateLibrary::LayOver(Element& node, const Element& written) {
    for (const Attribute& attribute : written.Attributes) {
        if (Element* parameter = FindNamed(node.Children, "Param", attribute.Name)) {
            parameter->Set({"value", attribute.Value, attribute.Source});
        } else if (attribute.Name != "use" &&
                   !(attribute.Name == "name" && attribute.Value.find('/') != std::string::npos)) {
            node.Set(attribute);
        }
    }

    // Only children there from the start can be laid over, so two new components of one tag are
    // both kept.
    const size_t inherited = node.Children.size();
    for (const Element& child : written.Children) {
        if (child.Tag == "Node") {
            LayChildOver(node, child.Get("name"), child, inherited);
            continue;
        }
        // Taken anew for each child, as adding one can move the storage.
        const auto old = std::span(node.Children).first(inherited);
        const auto same = std::ranges::find_if(old, [&](const Element& candidate) {
            return candidate.Tag == child.Tag && (child.Tag != "Param" || candidate.Get("name") == child.Get("name"));
        });
        if (same == old.end()) {
            // Additions go behind what was inherited, and FillInParameters depends on it: reading
            // from the back, it knows a new Param q before an inherited Param p whose value was
            // set to `$q`.
            node.Children.push_back(child);
        } else {
            LayComponentOver(*same, child);
        }
    }
}

// Each step takes one part off the path: `Body/Arm` finds Body among the inherited children, then
// Arm among Body's. At the last part, a namesake is overlaid, or replaced where it stands if `use`
// is written; without a namesake the node is added.
void TemplateLibrary::LayChildOver(Element& parent, std::string_view path, const Element& written, size_t inherited) {
    const size_t slash = path.find('/');
    Element* namesake =
        path.empty() ? nullptr : FindNamed(std::span(parent.Children).first(inherited), "Node", path.substr(0, slash));
    if (slash != path.npos) {
        if (!namesake) return written.Source.LogError(fmt::format("there is no node {} to lay this over", path));
        return LayChildOver(*namesake, path.substr(slash + 1), written, namesake->Children.size());
    }
    if (namesake && !written.Find("use")) return LayOver(*namesake, written);

    Element child = Expand(written);
    // LayOver drops a name that is a path, and a used template brings its own, so the last part is
    // set here.
    if (!path.empty()) child.Set({"name", std::string(path), written.Source});
    (namesake ? *namesake : parent.Children.emplace_back()) = std::move(child);
}

}  // namespace engine
