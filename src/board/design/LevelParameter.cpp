#include "board/design/LevelParameter.h"

#include <fmt/format.h>

namespace pawlora {

int LevelParameter::Int() const {
    if (std::isnan(Float)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(std::nearbyint(Float), Limits::min(), Limits::max()));
}

void LevelParameter::Serialize(XmlElement element) const {
    if (!name.empty()) Xml::Set(element, "name", name);
    Xml::Set(element, "value", Float);
    if (Coordinate != int2::zero) Xml::Set(element, "coord", Coordinate);
    Xml::Set(element, "color", ItemColor);
    for (size_t i = 0; i < Colors.size(); ++i)
        Xml::Set(element, fmt::format("color_{}", i).c_str(), ColorName(Colors[i]));
    if (!Text.empty()) element.text() = Text.c_str();
}

LevelParameter LevelParameter::Deserialize(XmlElement element) {
    LevelParameter parameter;
    for (const auto attribute : element.attributes()) {
        const std::string_view key = attribute.name();
        if (key == "name")
            parameter.name = attribute.value();
        else if (key == "value")
            parameter.Float = Xml::Float(element, "value");
        else if (key == "coord")
            parameter.Coordinate = Xml::Coordinate(element, "coord");
        else if (key == "color")
            parameter.ItemColor = Xml::Color(element, "color");
        else if (key.find("color_") != key.npos)
            parameter.Colors.push_back(Xml::Color(element, attribute.name()));
    }
    parameter.Text = element.text().get();
    return parameter;
}

LevelParameter& Parameterized::operator[](std::string_view name) {
    const auto found = std::ranges::find(parameters, name, &LevelParameter::name);
    return found != parameters.end() ? *found : parameters.emplace_back(LevelParameter{.name = std::string(name)});
}

const LevelParameter& Parameterized::operator[](std::string_view name) const {
    static const LevelParameter defaults;
    const auto found = std::ranges::find(parameters, name, &LevelParameter::name);
    return found != parameters.end() ? *found : defaults;
}

bool Parameterized::HasParameter(std::string_view name) const {
    return std::ranges::find(parameters, name, &LevelParameter::name) != parameters.end();
}

void Parameterized::WriteParameters(XmlElement parent, const char* childName) const {
    for (const LevelParameter& parameter : parameters) parameter.Serialize(parent.append_child(childName));
}

void Parameterized::ReadParameters(XmlElement parent, const char* childName) {
    for (const XmlElement child : parent.children(childName)) parameters.push_back(LevelParameter::Deserialize(child));
}

}  // namespace pawlora
