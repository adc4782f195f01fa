#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Element.h"

namespace engine {

/// Turns template files into plain trees of elements: every `use` expanded and every parameter filled in.
class TemplateLibrary {
public:
    /// The template as it is written, or null. A name that starts with a slash is a resource outside Templates/.
    static const Element* FindSource(std::string_view name);

    /// Throws ResourceError.
    const Element& Get(std::string_view name);
    /// Whether the name is a template's, as `FindSource` answers, asked of the files once in a run.
    bool IsTemplate(std::string_view name);

    /// What making the template brings in, other than templates: every name that its attributes hold (a word with a
    /// slash, not a reference), and those of the templates that it brings in, each where it is first named. A template
    /// is brought in by a word that names it, or by a component whose class says that its fields do (see
    /// `ComponentType::TemplatesBroughtIn`), as a skeleton its bones. Each template is walked once in a run, when it is
    /// first asked about or brought in. Throws ResourceError as `Get` does.
    const std::vector<std::string>& NamesIn(std::string_view name);
    /// Walks up to `count` of the templates that `NamesIn(name)` would walk and that are not walked yet, in the order
    /// in which it would, so that a walk of a large template can be spread over frames. Whether any is left.
    bool WalkSome(std::string_view name, int count);

private:
    /// A name, or a template brought in, in the order of the template's file.
    struct Named {
        std::string Name;
        bool IsTemplate = false;
    };
    const std::vector<Named>& Walked(std::string_view name);

    const Element& Expanded(std::string_view name);
    Element Expand(const Element& written);
    void LayOver(Element& node, const Element& written);
    void LayChildOver(Element& parent, std::string_view path, const Element& written, size_t inherited);

    /// An empty entry is a template that is being expanded.
    std::map<std::string, std::unique_ptr<Element>, std::less<>> _expanded;
    std::map<std::string, Element, std::less<>> _finished;
    std::map<std::string, std::vector<Named>, std::less<>> _walked;
    std::map<std::string, std::vector<std::string>, std::less<>> _namesIn;
    /// A walk meets the name of a sprite in many templates.
    std::map<std::string, bool, std::less<>> _isTemplate;
};

}  // namespace engine
