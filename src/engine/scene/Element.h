#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace Log {
struct WarningKind;
}

/// Where something was written. Templates are laid over one another, so each attribute remembers its own file.
struct SourceLine {
    const std::string* File = nullptr;
    int Line = 0;

    void LogError(std::string_view reason) const;
    /// Each warning is logged once in a run, however often the file is read.
    void LogWarning(const Log::WarningKind& kind, std::string_view about) const;
};

struct Attribute {
    std::string Name;
    std::string Value;
    SourceLine Source;
};

/// An XML element of a data file.
struct Element {
    std::string Tag;
    std::vector<Attribute> Attributes;
    std::vector<Element> Children;
    SourceLine Source;

    /// The root of that resource, read once in a run. Throws ResourceError if it is missing or not XML.
    static const Element& Load(std::string_view resource);

    const Attribute* Find(std::string_view name) const;
    /// Empty when there is no such attribute.
    std::string_view Get(std::string_view name) const;
    void Set(Attribute attribute);
};

}  // namespace engine
