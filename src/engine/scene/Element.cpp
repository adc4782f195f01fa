#include "engine/scene/Element.h"

#include <pugixml.hpp>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {

struct LoadedFiles {
    std::map<std::string, Element, std::less<>> Roots;
};

// Elements are visited in the order of the text, so the lines are counted once.
struct Converter {
    const std::string& File;
    std::string_view Text;
    size_t Counted = 0;
    int Line = 1;

    Element Convert(const pugi::xml_node& node) {
        const size_t offset = node.offset_debug();
        Line += LineAt(Text.substr(Counted), offset - Counted) - 1;
        Counted = offset;

        Element element{.Tag = node.name(), .Source = {&File, Line}};
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            element.Attributes.push_back({attribute.name(), attribute.value(), element.Source});
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) element.Children.push_back(Convert(child));
        }
        return element;
    }
};

}  // namespace

void SourceLine::LogError(std::string_view reason) const {
    Log::Error("{}:{}: {}", *File, Line, reason);
}

void SourceLine::LogWarning(const Log::WarningKind& kind, std::string_view about) const {
    Log::Warning(kind, fmt::format("{}:{}: {}", *File, Line, about));
}

const Element& Element::Load(std::string_view resource) {
    auto& roots = PerRun<LoadedFiles>().Roots;
    if (const auto found = roots.find(resource); found != roots.end()) return found->second;

    const std::string text = Resources::Read(resource);
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw ResourceError(resource, LineAt(text, result.offset), result.description());

    auto& [file, root] = *roots.emplace(resource, Element{}).first;
    return root = Converter{file, text}.Convert(document.document_element());
}

const Attribute* Element::Find(std::string_view name) const {
    for (const Attribute& attribute : Attributes) {
        if (attribute.Name == name) return &attribute;
    }
    return nullptr;
}

std::string_view Element::Get(std::string_view name) const {
    const Attribute* attribute = Find(name);
    return attribute ? std::string_view(attribute->Value) : std::string_view();
}

void Element::Set(Attribute attribute) {
    const auto existing = std::ranges::find(Attributes, attribute.Name, &Attribute::Name);
    (existing == Attributes.end() ? Attributes.emplace_back() : *existing) = std::move(attribute);
}

}  // namespace engine
