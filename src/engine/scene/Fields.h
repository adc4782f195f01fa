#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"

namespace engine {

// How a field is read from an attribute. Give a type of your own a ParseField in its namespace; it throws
// std::invalid_argument with the reason, and the loader adds the file and line.
void ParseField(std::string_view text, bool& value);
void ParseField(std::string_view text, int& value);
void ParseField(std::string_view text, float& value);
void ParseField(std::string_view text, double& value);
void ParseField(std::string_view text, std::string& value);
/// "x y", or one number for both.
void ParseField(std::string_view text, Vec2& value);
/// "x y width height"
void ParseField(std::string_view text, Rect& value);
void ParseField(std::string_view text, Color& value);

template <class Enum>
requires std::is_enum_v<Enum>
void ParseField(std::string_view text, Enum& value) {
    const std::optional<Enum> parsed = ParseEnum<Enum>(text);
    if (!parsed) throw std::invalid_argument("no such " + TypeName(typeid(Enum)));
    value = *parsed;
}

/// Where a ParseField that has read its value reports a doubt about it. A type whose reading can raise one takes it as
/// a third parameter; the loader keeps the value and logs the warning against the field, with the file and line:
///
///     void ParseField(std::string_view text, TextKey& value, const FieldWarningSink& warn);
using FieldWarningSink = std::function<void(const Log::WarningKind&)>;

struct Element;
struct SourceLine;

template <class T>
concept Described = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

/// Fills the fields that a component or a record names in its `Describe`, from an XML element:
///
///     void Describe(Fields& fields) override {
///         fields("speed", _speed);    // speed="2.5"; a field that the element leaves out keeps its default
///         fields("icon", _icon);      // Ref<Image>: icon="@Icon", the nearest node of that name; "@." is this one
///         fields("stars", _stars);    // vector: stars="@Star1 @Star2 @Star3", or one <stars value="..."/> for each
///         fields("prices", _prices);  // a record with a Describe, or a vector of them: <prices gems="5"/> children
///     }
class Fields {
public:
    /// References are looked for from `origin` outwards, as far as `root`. Data files have neither.
    explicit Fields(const Element& element, Node* origin = nullptr, Node* root = nullptr);

    template <class T>
    void operator()(std::string_view name, T& value) {
        if constexpr (Described<T>) {
            ForEachChild(name, [&](Fields& child) { value.Describe(child); });
        } else if (const std::string* text = Take(name)) {
            try {
                ReadNoting(name, *text, value);
            } catch (const std::logic_error& error) {
                Reject(name, error.what());
            }
        }
    }

    template <class T>
    void operator()(std::string_view name, std::vector<T>& values) {
        if (Has(name)) values.clear();
        if constexpr (Described<T>) {
            ForEachChild(name, [&](Fields& child) { values.emplace_back().Describe(child); });
        } else {
            ForEachChild(name, [&](Fields& child) { child("value", values.emplace_back()); });
            const std::string* text = Take(name);
            if (!text) return;
            try {
                for (std::string_view item : ListItems(*text, std::is_same_v<T, Vec2>))
                    ReadNoting(name, item, values.emplace_back());
            } catch (const std::logic_error& error) {
                Reject(name, error.what());
            }
        }
    }

    template <class T>
    void operator()(std::string_view name, std::optional<T>& value) {
        if (Has(name)) (*this)(name, value.emplace());
    }

    /// Whether the element has an attribute or a child of that name.
    bool Has(std::string_view name) const;
    /// Logs an error against a field, with its file and line.
    void Reject(std::string_view name, std::string_view reason) const;
    /// Logs a warning against a field, with its file and line, once in a run.
    void Warn(std::string_view name, const Log::WarningKind& kind) const;
    /// Logs an error for each attribute and child that no field has claimed.
    void RejectUnknown() const;

private:
    template <class T>
    void ReadNoting(std::string_view name, std::string_view text, T& value) {
        if constexpr (requires(const FieldWarningSink& warn) { ParseField(text, value, warn); }) {
            ParseField(text, value, [&](const Log::WarningKind& kind) { Warn(name, kind); });
        } else {
            Read(text, value);
        }
    }
    template <class T>
    void Read(std::string_view text, T& value) {
        ParseField(text, value);
    }
    template <class T>
    void Read(std::string_view text, Ref<T>& value) {
        value = {};
        if (text.empty()) return;
        if constexpr (std::is_same_v<T, Node>) {
            value = Locate(text);
        } else {
            value = Locate(text).Get<T>();
            if (!value) throw std::invalid_argument("that node has no " + TypeName(typeid(T)));
        }
    }

    /// Items stand between commas; where there is no comma and an item is one word, between spaces.
    static std::vector<std::string_view> ListItems(std::string_view text, bool itemsHoldSpaces);
    const std::string* Take(std::string_view name);
    void ForEachChild(std::string_view name, const std::function<void(Fields&)>& read);
    Node& Locate(std::string_view reference) const;
    const SourceLine& SourceOf(std::string_view name) const;
    std::string AboutField(std::string_view name, std::string_view reason) const;

    const Element& _element;
    Node* _origin;
    Node* _root;
    std::vector<bool> _claimedAttributes;
    std::vector<bool> _claimedChildren;
};

/// Reads the XML resource of that name ("Tutorials/First.xml"). Throws ResourceError if it is missing or not XML.
void ReadData(std::string_view resource, const std::function<void(Fields&)>& describe);

template <Described T>
T LoadData(std::string_view resource) {
    T record;
    ReadData(resource, [&](Fields& fields) { record.Describe(fields); });
    return record;
}

}  // namespace engine
