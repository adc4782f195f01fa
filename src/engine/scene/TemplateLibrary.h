#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Element.h"

namespace engine {

/// Turns template files into plain trees of elements: every `use` expanded and every parameter filled in.
class TemplateLibrary {
public:
    /// The template as it is written, or null. A name that starts with a slash is a resource outside Templates/.
    static const Element* FindSource(std::string_view name);

    /// Throws ResourceError.
    const Element& Get(std::string_view name);

private:
    const Element& Expanded(std::string_view name);
    Element Expand(const Element& written);
    void LayOver(Element& node, const Element& written);
    void LayChildOver(Element& parent, std::string_view path, const Element& written, size_t inherited);

    /// An empty entry is a template that is being expanded.
    std::map<std::string, std::unique_ptr<Element>, std::less<>> _expanded;
    std::map<std::string, Element, std::less<>> _finished;
};

}  // namespace engine
