#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include "engine/scene/Element.h"

namespace engine {

namespace {

template <class T>
T Expect(const std::optional<T>& parsed, const char* what) {
    if (!parsed) throw std::invalid_argument(std::string("expected ") + what);
    return *parsed;
}

}  // namespace

void ParseField(std::string_view text, bool& value) {
    if (text != "true" && text != "false") throw std::invalid_argument("expected true or false");
    value = text == "true";
}

void ParseField(std::string_view text, int& value) {
    value = Expect(ParseInt(text), "a whole number");
}

void ParseField(std::string_view text, float& value) {
    value = Expect(ParseFloat(text), "a number");
}

void ParseField(std::string_view text, double& value) {
    value = Expect(ParseDouble(text), "a number");
}

void ParseField(std::string_view text, std::string& value) {
    value = text;
}

void ParseField(std::string_view text, Vec2& value) {
    const auto words = Words(text);
    if (words.empty() || words.size() > 2) throw std::invalid_argument("expected one number or two");
    value = {Expect(ParseFloat(words.front()), "a number"), Expect(ParseFloat(words.back()), "a number")};
}

void ParseField(std::string_view text, Rect& value) {
    const auto words = Words(text);
    if (words.size() != 4) throw std::invalid_argument("expected x, y, width and height");
    std::array<float, 4> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = Expect(ParseFloat(words[i]), "a number");
    value = {{numbers[0], numbers[1]}, {numbers[0] + numbers[2], numbers[1] + numbers[3]}};
}

void ParseField(std::string_view text, Color& value) {
    value = Expect(Color::FromHex(text), "#RRGGBB or #RRGGBBAA");
}

Fields::Fields(const Element& element, Node* origin, Node* root)
    : _element(element),
      _origin(origin),
      _root(root),
      _claimedAttributes(element.Attributes.size()),
      _claimedChildren(element.Children.size()) {}

bool Fields::Has(std::string_view name) const {
    return _element.Find(name) || std::ranges::find(_element.Children, name, &Element::Tag) != _element.Children.end();
}

void Fields::Reject(std::string_view name, std::string_view reason) const {
    SourceOf(name).LogError(AboutField(name, reason));
}

void Fields::Warn(std::string_view name, const Log::WarningKind& kind) const {
    SourceOf(name).LogWarning(kind, fmt::format("<{} {}=\"{}\">", _element.Tag, name, _element.Get(name)));
}

const SourceLine& Fields::SourceOf(std::string_view name) const {
    const Attribute* attribute = _element.Find(name);
    return attribute ? attribute->Source : _element.Source;
}

std::string Fields::AboutField(std::string_view name, std::string_view reason) const {
    return fmt::format("<{} {}=\"{}\">: {}", _element.Tag, name, _element.Get(name), reason);
}

void Fields::RejectUnknown() const {
    for (size_t i = 0; i < _claimedAttributes.size(); ++i) {
        if (!_claimedAttributes[i]) Reject(_element.Attributes[i].Name, "no such field");
    }
    for (size_t i = 0; i < _claimedChildren.size(); ++i) {
        const Element& child = _element.Children[i];
        if (!_claimedChildren[i]) child.Source.LogError(fmt::format("<{}> has no field {}", _element.Tag, child.Tag));
    }
}

std::vector<std::string_view> Fields::ListItems(std::string_view text, bool itemsHoldSpaces) {
    if (Trim(text).empty()) return {};
    if (!itemsHoldSpaces && text.find(',') == text.npos) return Words(text);
    std::vector<std::string_view> items = Split(text, ',');
    for (std::string_view& item : items) item = Trim(item);
    return items;
}

const std::string* Fields::Take(std::string_view name) {
    const Attribute* attribute = _element.Find(name);
    if (!attribute) return nullptr;
    _claimedAttributes[attribute - _element.Attributes.data()] = true;
    return &attribute->Value;
}

void Fields::ForEachChild(std::string_view name, const std::function<void(Fields&)>& read) {
    for (size_t i = 0; i < _element.Children.size(); ++i) {
        if (_element.Children[i].Tag != name) continue;
        _claimedChildren[i] = true;
        Fields child(_element.Children[i], _origin, _root);
        read(child);
        child.RejectUnknown();
    }
}

Node& Fields::Locate(std::string_view reference) const {
    if (!reference.starts_with('@') || !_origin) throw std::invalid_argument("expected a reference such as @Name");
    const std::string_view path = reference.substr(1);
    if (path == ".") return *_origin;
    for (Node* node = _origin;; node = node->Parent()) {
        if (const Ref<Node> found = node->Find(path)) return *found;
        if (node->Name() == path) return *node;
        if (node == _root) throw std::invalid_argument("no such node in this template");
    }
}

void ReadData(std::string_view resource, const std::function<void(Fields&)>& describe) {
    Fields fields(Element::Load(resource));
    describe(fields);
    fields.RejectUnknown();
}

}  // namespace engine
