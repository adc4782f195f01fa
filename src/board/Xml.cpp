/*
 * Reads and writes typed XML attributes and turns every failure into an exception that says where
 * it happened. The typed readers go through `Read`, which fetches the text, runs a parser and adds
 * the element and attribute to its error. The typed writers end in pugixml's attributes, in forms
 * that the parsers here accept.
 */
#include "board/Xml.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

namespace pawlora::Xml {
namespace {

template <class Number>
Number ParseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For text of blanks alone the search finds nothing; the minimum keeps the start within the
    // text, and the empty rest fails to parse.
    std::string_view digits = text.substr(std::min(text.find_first_not_of(blanks), text.size()));
    digits = digits.substr(0, digits.find_last_not_of(blanks) + 1);
    // `from_chars` takes a minus sign but no plus, so "+5" needs its sign removed.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: for an int, "1.5" stops at the point and throws. A number
    // too large for the type is reported as an error too.
    if (error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument(fmt::format("\"{}\" is not a valid number", text));
    return value;
}

template <class Parser>
auto Read(XmlElement element, const char* attribute, Parser parse) {
    // Outside the try, since its own message already names the element and the attribute.
    const std::string_view text = Text(element, attribute);
    try {
        return parse(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("<{}> attribute \"{}\": {}", element.name(), attribute, error.what()));
    }
}

}  // namespace

// The returned element is a handle into `document` and is valid only while that lives.
XmlElement Parse(pugi::xml_document& document, std::string_view text) {
    const auto result = document.load_buffer(text.data(), text.size());
    if (result) return document.document_element();
    const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
    throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
}

std::string ToText(XmlElement element) {
    std::ostringstream stream;
    element.print(stream, " ");
    return std::move(stream).str();
}

XmlElement Child(XmlElement element, const char* name) {
    if (const XmlElement child = element.child(name)) return child;
    throw std::runtime_error(fmt::format("<{}> lacks the element <{}>", element.name(), name));
}

std::vector<XmlElement> Elements(XmlElement element) {
    std::vector<XmlElement> elements;
    for (const XmlElement child : element.children()) {
        // Text between the tags is a child node as well, and is left out.
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

std::string_view Text(XmlElement element, const char* attribute) {
    if (const auto found = element.attribute(attribute)) return found.value();
    throw std::runtime_error(fmt::format("<{}> lacks the attribute \"{}\"", element.name(), attribute));
}

int Int(XmlElement element, const char* attribute) {
    return Read(element, attribute, ParseInt);
}

// The fallback is for a missing attribute only; a malformed one still throws.
int Int(XmlElement element, const char* attribute, int fallback) {
    return element.attribute(attribute) ? Int(element, attribute) : fallback;
}

float Float(XmlElement element, const char* attribute) {
    return Read(element, attribute, ParseFloat);
}

int2 Coordinate(XmlElement element, const char* attribute) {
    return Read(element, attribute, int2::Parse);
}

ItemColor Color(XmlElement element, const char* attribute) {
    return Read(element, attribute, ParseItemColor);
}

// Appends without looking for an attribute of the same name, so set each name once per element: a
// read finds the first. The copy into a string supplies the terminating null that a view may lack.
void Set(XmlElement element, const char* attribute, std::string_view value) {
    element.append_attribute(attribute) = std::string(value).c_str();
}

void Set(XmlElement element, const char* attribute, int value) {
    element.append_attribute(attribute) = value;
}

void Set(XmlElement element, const char* attribute, float value) {
    // These spellings can be read back, as `from_chars` accepts "nan" and "inf" in any case.
    if (std::isnan(value)) return Set(element, attribute, "NaN");
    if (std::isinf(value)) return Set(element, attribute, value > 0 ? "INF" : "-INF");
    // The shortest text that reads back as the same float: 0.1f gives "0.1".
    Set(element, attribute, fmt::format("{}", value));
}

void Set(XmlElement element, const char* attribute, int2 value) {
    Set(element, attribute, value.ToString());
}

void Set(XmlElement element, const char* attribute, ItemColor value) {
    Set(element, attribute, static_cast<int>(value));
}

int ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

float ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

// The pieces are views into `text`, so its characters must outlive them. "1,,2" gives "1", "" and
// "2", and a separator at the end gives a last empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

}  // namespace pawlora::Xml
