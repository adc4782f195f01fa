#pragma once

#include <list>
#include <string>
#include <vector>

#include "board/Xml.h"

namespace pawlora {

/// A named setting of a level, a goal or a content. Its reader decides which of the values it means.
struct LevelParameter {
    std::string name;
    float Float = 0;
    int2 Coordinate;
    pawlora::ItemColor ItemColor = pawlora::ItemColor::Unknown;
    std::string Text;
    std::vector<pawlora::ItemColor> Colors;

    /// `Float` rounded, halves to even.
    int Int() const;
    void SetInt(int value) { Float = static_cast<float>(value); }
    bool Bool() const { return Float == 1; }
    void SetBool(bool value) { Float = value ? 1 : 0; }

    void Serialize(XmlElement element) const;
    static LevelParameter Deserialize(XmlElement element);

    bool operator==(const LevelParameter&) const = default;
};

/// The base of the records that hold parameters.
class Parameterized {
public:
    /// The first parameter of that name. A missing one is added with its defaults.
    LevelParameter& operator[](std::string_view name);
    /// The same, but a missing one is only read as its defaults.
    const LevelParameter& operator[](std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// A list, so that references to parameters outlast additions.
    std::list<LevelParameter> parameters;

protected:
    void WriteParameters(XmlElement parent, const char* childName) const;
    void ReadParameters(XmlElement parent, const char* childName);
};

}  // namespace pawlora
