#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "board/ItemColor.h"
#include "board/Kit.h"

namespace pawlora {

using XmlElement = pugi::xml_node;

/// Strict access to the XML of levels and saved sessions: whatever is missing or malformed throws, with its name.
namespace Xml {

/// Parses the text into `document` and returns the root.
XmlElement Parse(pugi::xml_document& document, std::string_view text);
/// Indented, without a declaration.
std::string ToText(XmlElement element);

XmlElement Child(XmlElement element, const char* name);
/// The child elements, whatever their names.
std::vector<XmlElement> Elements(XmlElement element);

std::string_view Text(XmlElement element, const char* attribute);
int Int(XmlElement element, const char* attribute);
int Int(XmlElement element, const char* attribute, int fallback);
float Float(XmlElement element, const char* attribute);
int2 Coordinate(XmlElement element, const char* attribute);
ItemColor Color(XmlElement element, const char* attribute);

void Set(XmlElement element, const char* attribute, std::string_view value);
void Set(XmlElement element, const char* attribute, int value);
void Set(XmlElement element, const char* attribute, float value);
void Set(XmlElement element, const char* attribute, int2 value);
/// As its number.
void Set(XmlElement element, const char* attribute, ItemColor value);

int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
/// Keeps empty pieces, so an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace Xml

}  // namespace pawlora
